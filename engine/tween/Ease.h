#pragma once
// The ease curves a tween can follow. Each maps the time fraction of a tween (0 at its start,
// 1 at its end) to the fraction of the way from the start value to the end value; both ends
// are exact (0 gives 0, 1 gives 1) while the middle may overshoot (InOutBack) or bounce.
#include <string>

namespace engine {

enum class Ease { Linear, InCubic, OutCubic, InExpo, OutBounce, InOutBack, OutQuad, Default = OutQuad };

// The eased fraction for time fraction t; t is clamped to [0, 1].
float EaseValue(Ease ease, float t);
// Reads an ease from its name in data files ("Linear", "InCubic", "OutCubic", "InExpo",
// "OutBounce", "InOutBack", "OutQuad"); returns false and leaves ease unchanged otherwise.
bool EaseFromName(const std::string& name, Ease& ease);
// The data-file name of an ease.
const char* EaseName(Ease ease);

}  // namespace engine
