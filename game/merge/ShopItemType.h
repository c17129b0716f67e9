#pragma once
// The state a shop row is shown in: locked (not reached yet), the best level reached, sold for
// diamonds, or sold for coins that the player can or cannot pay right now.
#include <cstdint>
#include <string>

enum class ShopItemType : std::int32_t {
    Lock = 0,
    Current = 1,
    Diamond = 2,
    EnoughBuy = 3,
    NoEnoughBuy = 4,
};

// The number of values.
constexpr int ShopItemTypeCount = 5;

// The value's name, e.g. "EnoughBuy"; the number as text for a value outside the table.
std::string ToString(ShopItemType type);
// Reads a value by its exact name; false (out untouched) for any other text.
bool EnumFromName(const std::string& name, ShopItemType& out);
