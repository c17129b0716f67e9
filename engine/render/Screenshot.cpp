/*
 * Reads the renderer's last frame back and hands it to stb_image_write as four-channel rows, w * 4
 * bytes apart; a missing frame or failed write returns false with the reason in problem.
 */
#include "engine/render/Screenshot.h"

#include <stb_image_write.h>

#include "engine/render/Renderer.h"

namespace engine {

bool Screenshot::Save(const Renderer& renderer, const std::string& file, std::string& problem) {
    if (!renderer.HasFrame()) {
        problem = "no frame has been drawn yet";
        return false;
    }
    const std::vector<std::uint8_t> pixels = renderer.ReadPixels();
    const int w = renderer.Width();
    const int h = renderer.Height();
    if (stbi_write_png(file.c_str(), w, h, 4, pixels.data(), w * 4) == 0) {
        problem = "cannot write " + file;
        return false;
    }
    return true;
}

}  // namespace engine
