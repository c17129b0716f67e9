#include "game/merge/ItemNodeData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

int ItemNodeData::FirstGetDiamond() const {
    if (level == 1 || level == 2) {
        return 0;
    }
    // Worked in 64 bits and kept in the int range, so that no level can overflow.
    const float half = static_cast<float>(static_cast<std::int64_t>(level) + 1) * 0.5f;
    const std::int64_t diamonds = static_cast<std::int64_t>(std::ceil(half)) * 10;
    return static_cast<int>(std::clamp<std::int64_t>(diamonds, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}
