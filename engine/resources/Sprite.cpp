/*
 * Turns a resource path into a picture in lazy steps, each cached in mutable fields: the size from
 * the PNG header, the border from the meta file, then the pixels. A failure to read the image goes
 * through UsePlaceholder, which switches the sprite to a fixed-size substitute for good; a bad
 * meta file costs only the border. GetPixels runs the header check first, so a file that fails
 * there is not decoded. Load hands out one shared sprite per path string.
 */
#include "engine/resources/Sprite.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>
#include <stb_image.h>

#include "engine/core/Log.h"
#include "engine/resources/JsonNumber.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
constexpr int kPlaceholderSize = 16;

std::filesystem::path PngFile(const std::string& resourcePath) { return Resources::Resolve(resourcePath, ".png"); }
}  // namespace

std::string Sprite::Name() const {
    // A path without a slash is its own name; one that ends in a slash gives an empty name.
    const auto slash = path_.find_last_of('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

// Reached from a failed header read or a failed decode. Nothing clears placeholder_ afterwards, so
// releasing the pixels and asking again rebuilds the checker without retrying the file.
void Sprite::UsePlaceholder(const std::string& problem) const {
    if (!placeholder_) {
        Log::Warn("sprite " + path_ + ": " + problem + "; drawing a placeholder");
    }
    placeholder_ = true;
    headerRead_ = true;
    width_ = kPlaceholderSize;
    height_ = kPlaceholderSize;
}

void Sprite::ReadHeader() const {
    if (headerRead_) {
        return;
    }
    headerRead_ = true;
    int w = 0;
    int h = 0;
    int channels = 0;
    const std::string file = PngFile(path_).string();
    if (stbi_info(file.c_str(), &w, &h, &channels) == 0 || w <= 0 || h <= 0) {
        UsePlaceholder("cannot read " + file);
        return;
    }
    width_ = w;
    height_ = h;
}

int Sprite::Width() const {
    ReadHeader();
    return width_;
}

int Sprite::Height() const {
    ReadHeader();
    return height_;
}

bool Sprite::IsPlaceholder() const {
    ReadHeader();
    return placeholder_;
}

void Sprite::ReadMeta() const {
    if (border_) {
        return;
    }
    // Zeros go in first, so each early return below leaves a value for Border to dereference, and
    // the files are not looked for again.
    border_ = glm::vec4(0.0f);
    const std::filesystem::path png = PngFile(path_);
    std::filesystem::path meta = png;
    meta.replace_extension(".meta.json");
    std::ifstream in(meta);
    if (!in) {
        // A successful open also clears the fail state left by the first attempt.
        in.open(png.string() + ".meta.json");
        if (!in) {
            return;
        }
        meta = png.string() + ".meta.json";
    }
    // With exceptions turned off, bad syntax gives a discarded value, tested next.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Warn("sprite " + path_ + ": " + meta.filename().string() + " is not valid JSON; no border");
        return;
    }
    if (!json.contains("border")) {
        return;
    }
    const nlohmann::json& b = json["border"];
    if (!b.is_array() || b.size() != 4 ||
        !std::all_of(b.begin(), b.end(), [](const nlohmann::json& v) { return FitsReal<float>(v) && v.get<double>() >= 0; })) {
        Log::Warn("sprite " + path_ + ": " + meta.filename().string() +
                   " border must be [left, bottom, right, top] in pixels; no border");
        return;
    }
    border_ = glm::vec4(b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>());
}

glm::vec4 Sprite::Border() const {
    ReadMeta();
    return *border_;
}

const Sprite::Pixels& Sprite::GetPixels() const {
    if (pixels_) {
        return *pixels_;
    }
    Pixels pixels;
    if (!IsPlaceholder()) {
        const std::string file = PngFile(path_).string();
        int w = 0;
        int h = 0;
        int channels = 0;
        // The final 4 asks for RGBA whatever the file holds, so the buffer is w * h * 4 bytes;
        // channels is not used.
        stbi_uc* data = stbi_load(file.c_str(), &w, &h, &channels, 4);
        if (data == nullptr) {
            UsePlaceholder("cannot decode " + file);
        } else {
            pixels.width = w;
            pixels.height = h;
            pixels.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
            // The file's rows run top down; GL's run bottom up.
            const size_t row = static_cast<size_t>(w) * 4;
            for (int y = 0; y < h; ++y) {
                // With h = 3, file row 0 lands in row 2, row 1 stays and row 2 lands in row 0.
                std::memcpy(pixels.rgba.data() + static_cast<size_t>(h - 1 - y) * row, data + static_cast<size_t>(y) * row,
                            row);
            }
            stbi_image_free(data);
            // The decoded size replaces the header's, so Width and Height match the buffer.
            width_ = w;
            height_ = h;
        }
    }
    // Tested again rather than in an else, because a failed decode above sets the flag too.
    if (placeholder_) {
        // Magenta with a darker checker, so a missing picture is plain to see.
        pixels.width = kPlaceholderSize;
        pixels.height = kPlaceholderSize;
        pixels.rgba.resize(kPlaceholderSize * kPlaceholderSize * 4);
        for (int y = 0; y < kPlaceholderSize; ++y) {
            for (int x = 0; x < kPlaceholderSize; ++x) {
                // Cells are 4 pixels wide: (5, 0) gives 1 + 0 = 1, dark; (5, 6) gives 1 + 1 = 2,
                // light.
                const bool dark = ((x / 4) + (y / 4)) % 2 == 1;
                std::uint8_t* p = pixels.rgba.data() + (static_cast<size_t>(y) * kPlaceholderSize + x) * 4;
                p[0] = dark ? 160 : 255;
                p[1] = 0;
                p[2] = dark ? 160 : 255;
                p[3] = 255;
            }
        }
    }
    pixels_ = std::move(pixels);
    return *pixels_;
}

// Ends the life of the Pixels that GetPixels returned by reference, so no caller may still be
// using it.
void Sprite::ReleasePixels() const { pixels_.reset(); }

std::shared_ptr<Sprite> Sprite::Load(const std::string& resourcePath) {
    if (resourcePath.empty()) {
        return nullptr;
    }
    static std::map<std::string, std::shared_ptr<Sprite>> cache;
    if (auto it = cache.find(resourcePath); it != cache.end()) {
        return it->second;
    }
    // Runs before the insertion, so a refused path leaves nothing in the cache.
    Resources::Resolve(resourcePath, ".png");  // refuses paths that leave the assets folder
    auto sprite = std::make_shared<Sprite>(resourcePath);
    cache[resourcePath] = sprite;
    return sprite;
}

}  // namespace engine
