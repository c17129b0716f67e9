/*
 * Converts shop row states to text and back by a linear search of one shared table, so both
 * directions agree.
 */
#include "game/merge/ShopItemType.h"

#include <array>
#include <utility>

namespace {
// Rows and ShopItemTypeCount must grow together: too many rows do not compile, and too few leave a
// null name that EnumFromName would compare with.
constexpr std::array<std::pair<ShopItemType, const char*>, ShopItemTypeCount> kShopItemTypeNames = {{
    {ShopItemType::Lock, "Lock"},
    {ShopItemType::Current, "Current"},
    {ShopItemType::Diamond, "Diamond"},
    {ShopItemType::EnoughBuy, "EnoughBuy"},
    {ShopItemType::NoEnoughBuy, "NoEnoughBuy"},
}};
}  // namespace

std::string ToString(ShopItemType type) {
    for (const auto& [value, name] : kShopItemTypeNames) {
        if (value == type) {
            return name;
        }
    }
    // A value without a row, such as 9, becomes "9"; EnumFromName knows only the names and rejects
    // it.
    return std::to_string(static_cast<std::int32_t>(type));
}

bool EnumFromName(const std::string& name, ShopItemType& out) {
    for (const auto& [value, valueName] : kShopItemTypeNames) {
        if (name == valueName) {
            out = value;
            return true;
        }
    }
    return false;
}
