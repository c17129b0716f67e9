/*
 * Loads the weapon catalogue and computes prices, income and rewards from it. Loading refuses the
 * file at the first bad row, so the formulas can rely on rows 1 and 2 being present with usable
 * numbers. Prices also depend on saved progress: the purchase count of the level and the best
 * level reached, both read from DataManager at each call. Lookups go through Row, which replaces a
 * level outside the table with an empty row.
 */
#include "game/merge/ItemNodeDatas.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "engine/core/Mathf.h"
#include "engine/resources/AssetError.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/LoadContext.h"
#include "game/core/DataManager.h"

namespace {

// Unit price growth per level above level 2.
constexpr float kPriceGrowth = 3.13f;
// Income growth per level.
constexpr float kEarnGrowth = 2.1f;

// A power in single precision, widened afterwards, as every formula takes it; the engine's own
// power, so that a price comes out the same on every CPU.
double SinglePow(float base, int exponent) { return static_cast<double>(engine::Mathf::PowInt(base, exponent)); }

// Reads one field through the engine's codecs, refusing numbers too large for the field.
template <typename T>
void Read(const nlohmann::json& value, T& out, engine::LoadContext& ctx, const std::string& path) {
    engine::FieldCodec<T>::Read(value, out, ctx, path);
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(out)) {
            ctx.Fail(path, "number out of range");
        }
    }
}

ItemNodeData ReadRow(const nlohmann::json& json, std::size_t index, engine::LoadContext& ctx) {
    const std::string field = "itemDatas[" + std::to_string(index) + "]";
    if (!json.is_object()) {
        ctx.Fail(field, "expected an object");
    }
    ItemNodeData row;
    // The level field defaults to 0, which equals the index of row 0, so without this flag a first
    // row lacking its level would pass unnoticed.
    bool hasLevel = false;
    for (const auto& [key, value] : json.items()) {
        const std::string path = field + "." + key;
        if (key == "level") {
            Read(value, row.level, ctx, path);
            hasLevel = true;
        } else if (key == "itemImage") {
            Read(value, row.itemImage, ctx, path);
        } else if (key == "itemName") {
            Read(value, row.itemName, ctx, path);
        } else if (key == "earnPerSec") {
            Read(value, row.earnPerSec, ctx, path);
        } else if (key == "basePrice") {
            Read(value, row.basePrice, ctx, path);
        } else if (key == "buyMulti") {
            Read(value, row.buyMulti, ctx, path);
        } else if (key == "diamondPrice") {
            Read(value, row.diamondPrice, ctx, path);
        } else {
            // An unknown key stops the load, so a misspelt field name is reported instead of
            // leaving its default in place.
            ctx.Fail(path, "unknown field");
        }
    }
    if (!hasLevel) {
        ctx.Fail(field + ".level", "missing");
    }
    // Row finds a level by its position in the list, so the two numbers must agree.
    if (row.level != static_cast<int>(index)) {
        ctx.Fail(field + ".level", "must equal the row's index " + std::to_string(index));
    }
    // Row 0 is the empty cell and may go unnamed.
    if (index > 0 && row.itemName.empty()) {
        ctx.Fail(field + ".itemName", "every weapon needs a name");
    }
    if (row.earnPerSec < 0.0) {
        ctx.Fail(field + ".earnPerSec", "cannot be negative");
    }
    // Rows 1 and 2 feed every price: a zero price would make weapons free.
    if (index == 1 || index == 2) {
        if (row.basePrice <= 0.0) {
            ctx.Fail(field + ".basePrice", "must be above 0");
        }
        if (row.buyMulti <= 0.0f) {
            ctx.Fail(field + ".buyMulti", "must be above 0");
        }
    } else {
        if (row.basePrice < 0.0) {
            ctx.Fail(field + ".basePrice", "cannot be negative");
        }
        if (row.buyMulti < 0.0f) {
            ctx.Fail(field + ".buyMulti", "cannot be negative");
        }
    }
    return row;
}

}  // namespace

ItemNodeDatas ItemNodeDatas::FromJson(const nlohmann::json& json, const std::string& file) {
    engine::LoadContext ctx;
    ctx.file = file;
    if (!json.is_object()) {
        ctx.Fail("", "expected an object with an \"itemDatas\" list");
    }
    const auto found = json.find("itemDatas");
    if (found == json.end()) {
        ctx.Fail("itemDatas", "missing");
    }
    if (!found->is_array()) {
        ctx.Fail("itemDatas", "expected a list of rows");
    }
    // The price formulas read rows 1 and 2 directly, so a shorter list could not serve them.
    if (found->size() < 3) {
        ctx.Fail("itemDatas", "needs at least three rows (the empty cell, levels 1 and 2)");
    }
    if (found->size() > static_cast<std::size_t>(kMaxRows)) {
        ctx.Fail("itemDatas", "holds " + std::to_string(found->size()) + " rows; a catalogue may hold at most " +
                                  std::to_string(kMaxRows));
    }
    ItemNodeDatas data;
    data.itemDatas.reserve(found->size());
    for (std::size_t i = 0; i < found->size(); ++i) {
        data.itemDatas.push_back(ReadRow((*found)[i], i, ctx));
    }
    return data;
}

// Chooses among three formulas: level 1 from its own row, levels near or above the best at a
// linear diamond price, and those between from row 2. Callers must know which currency applies, as
// the number alone does not tell.
double ItemNodeDatas::GetItemPrice(int level) const {
    if (level < 1) {
        return DBL_MAX;
    }
    if (level == 1) {
        // With a base price of 100, a multiplier of 1.5 and two purchases this gives 225. Level 1
        // is settled before the diamond test, so it stays priced in coins even while the best
        // level is low.
        return Row(1).basePrice * SinglePow(Row(1).buyMulti, DataManager::GetShopItemBuyCount(1));
    }
    // The best level and the three below it are sold for diamonds only.
    if (level >= DataManager::CurrentMaxItemLevel() - 3) {
        return 20.0 * level + 40.0;
    }
    // Row 2 is the starting point, so level 2 has exponent 0 and level 4 costs 3.13 squared, about
    // 9.8 times as much, before its own purchases are counted.
    return Row(2).basePrice * SinglePow(kPriceGrowth, level - 2) *
           SinglePow(Row(2).buyMulti, DataManager::GetShopItemBuyCount(level));
}

double ItemNodeDatas::GetItemBasePrice(int level) const {
    if (level < 1) {
        return DBL_MAX;
    }
    if (level == 1) {
        return Row(1).basePrice;
    }
    // The purchase count is left out, so what a weapon sells for does not rise with how often it
    // was bought.
    return Row(2).basePrice * SinglePow(kPriceGrowth, level - 2);
}

double ItemNodeDatas::GetItemPerEarn(int level) const {
    if (level < 1) {
        return -DBL_MAX;
    }
    // Income starts from row 1: level 3 earns 2.1 squared, or 4.41 times, what level 1 does.
    return Row(1).earnPerSec * SinglePow(kEarnGrowth, level - 1);
}

int ItemNodeDatas::GetItemDiamondPrice(int level) const {
    // Worked in 64 bits and then clamped, because the product would leave the int range for levels
    // above about 107 million.
    const std::int64_t price = 20 * static_cast<std::int64_t>(level) + 40;
    return static_cast<int>(
        std::clamp<std::int64_t>(price, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int ItemNodeDatas::GetFirstDiamond(int level) const {
    // Needed although Row accepts any level: its empty row has level 0, for which FirstGetDiamond
    // gives 10, not 0.
    if (level < 0 || level >= GetItemsLength()) {
        return 0;
    }
    return Row(level).FirstGetDiamond();
}

int ItemNodeDatas::GetItemsLength() const { return static_cast<int>(itemDatas.size()); }

ItemNodeData ItemNodeDatas::GetItemNodeData(int level) const { return Row(level); }

std::string ItemNodeDatas::GetItemName(int level) const { return Row(level).itemName; }

std::shared_ptr<engine::Sprite> ItemNodeDatas::GetItemImage(int level) const { return Row(level).itemImage; }

const ItemNodeData& ItemNodeDatas::Row(int level) const {
    if (level < 0 || level >= GetItemsLength()) {
        // Static, so the returned reference stays valid after the call. References into the list
        // last just until the list changes.
        static const ItemNodeData empty;
        return empty;
    }
    return itemDatas[static_cast<std::size_t>(level)];
}
