#pragma once
// An RGBA colour with components in [0, 1].
#include <glm/vec4.hpp>

namespace engine {

using Color = glm::vec4;

// Parses "#RRGGBB" or "#RRGGBBAA"; returns false on bad text.
bool ParseHexColor(const char* text, Color& out);

}  // namespace engine
