#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    verticalNormalizedPosition_ = std::clamp(position, 0.0f, 1.0f);
}

}  // namespace engine
