#pragma once
// What one shop row shows: the weapon's picture and name, the price text on its button and the
// price itself (0 for rows that are not sold for coins).
#include <memory>
#include <string>

#include "engine/resources/Sprite.h"

struct ShopItemUiStruct {
    std::shared_ptr<engine::Sprite> itemImage;
    std::string nameStr;
    std::string priceStr;
    double prices = 0.0;
};
