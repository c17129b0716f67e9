#pragma once
// One row of the weapon catalogue: a weapon level with its picture, its name and the numbers
// the price and income formulas read (only rows 1 and 2 carry numbers that are used).
#include <memory>
#include <string>

#include "engine/resources/Sprite.h"

class ItemNodeData {
public:
    int level = 0;
    std::shared_ptr<engine::Sprite> itemImage;
    std::string itemName;
    double earnPerSec = 0.0;
    double basePrice = 0.0;
    float buyMulti = 0.0f;
    int diamondPrice = 0;

    // Diamonds paid the first time this level is made: none for levels 1 and 2, otherwise
    // ceil((level + 1) * 0.5) * 10 worked out in single precision.
    int FirstGetDiamond() const;
};
