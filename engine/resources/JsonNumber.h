#pragma once
// Whether a number in an authored file fits the floating-point field it is read into: a float
// holds no more than about 3.4e38 either way, and a larger number would turn into infinity and
// spoil every sum it enters.
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {

// True when j is a finite number that T (float or double) can hold.
template <typename T>
bool FitsReal(const nlohmann::json& j) {
    if (!j.is_number()) {
        return false;
    }
    const double value = j.get<double>();
    return std::isfinite(value) && std::fabs(value) <= static_cast<double>(std::numeric_limits<T>::max());
}

}  // namespace engine
