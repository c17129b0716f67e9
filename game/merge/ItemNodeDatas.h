#pragma once
// The weapon catalogue: row L describes weapon level L (row 0 is the empty board cell), and
// the formulas that turn a level into a coin or diamond price, a sale price, an income per
// second and a first-time diamond reward. Prices rise geometrically with the level and with
// each earlier purchase of that level; only rows 1 and 2 carry the numbers the formulas read.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/Sprite.h"
#include "game/merge/ItemNodeData.h"

class ItemNodeDatas {
public:
    // The resource the game's catalogue is read from.
    static constexpr const char* ResourcePath = "Config/ItemNodeDatas";

    // The most rows a catalogue may hold (the empty cell and levels 1 to 79): prices grow 3.13
    // times a level in single precision and would be infinite past level 79.
    static constexpr int kMaxRows = 80;

    std::vector<ItemNodeData> itemDatas;

    // Reads {"itemDatas": [...]}; throws engine::AssetError naming file and field (e.g.
    // "itemDatas[3].basePrice") when there are fewer than three rows or more than kMaxRows, a row's level differs
    // from its index, a weapon has no name, or a field has the wrong type or an unusable value.
    static ItemNodeDatas FromJson(const nlohmann::json& json, const std::string& file);

    // Price of one weapon of level: coins, or diamonds for the best level and the three below
    // it; the largest double below level 1.
    double GetItemPrice(int level) const;
    // Price without purchase scaling, also the sale price; the largest double below level 1.
    double GetItemBasePrice(int level) const;
    // Coins per second of one weapon of level; the most negative double below level 1.
    double GetItemPerEarn(int level) const;
    // Diamond price of level: 20 * level + 40.
    int GetItemDiamondPrice(int level) const;
    // Diamonds paid when level is made for the first time (0 for a level not in the catalogue).
    int GetFirstDiamond(int level) const;
    // The number of rows, row 0 included.
    int GetItemsLength() const;
    // A copy of row level (an empty row for a level not in the catalogue).
    ItemNodeData GetItemNodeData(int level) const;
    // The name of level (empty for a level not in the catalogue).
    std::string GetItemName(int level) const;
    // The picture of level (none for a level not in the catalogue).
    std::shared_ptr<engine::Sprite> GetItemImage(int level) const;

private:
    // Row level, or an empty row for a level not in the catalogue.
    const ItemNodeData& Row(int level) const;
};
