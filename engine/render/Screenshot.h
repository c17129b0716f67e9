#pragma once
// Saves the renderer's last frame as a PNG file at the render resolution, right side up.
#include <string>

namespace engine {

class Renderer;

class Screenshot {
public:
    // Writes the file; false with the problem when it cannot (no frame, unwritable path).
    static bool Save(const Renderer& renderer, const std::string& file, std::string& problem);
};

}  // namespace engine
