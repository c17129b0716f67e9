#pragma once
// A picture: an image resource by path (a PNG under assets/), with its pixel size and, for
// pictures drawn nine-sliced (buttons, cards), the border that must not stretch. Nothing is
// read until asked: the size reads the PNG's header only, and the pixels are read when the
// renderer first draws the sprite, so headless runs never decode an image.
//
// The border comes from an optional meta file beside the PNG, "Sprites/Button.meta.json" (or
// "Sprites/Button.png.meta.json"): { "border": [left, bottom, right, top] } in pixels.
//
// A PNG that is missing or unreadable becomes a small magenta placeholder, with one log line.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Object.h"

namespace engine {

class Sprite : public Object {
public:
    // RGBA, 8 bits per channel, rows from the bottom of the picture up (as GL expects).
    struct Pixels {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
    };

    // A sprite of a resource path; nothing is read yet (Load gives the shared one).
    explicit Sprite(std::string resourcePath) : path_(std::move(resourcePath)) {}
    // The resource path, e.g. "Sprites/Weapons/Weapon12".
    const std::string& Path() const { return path_; }
    // The file name's last element, e.g. "Weapon12".
    std::string Name() const;

    // Size in pixels (from the PNG header; the placeholder's size when the file is missing).
    int Width() const;
    int Height() const;
    // Left, bottom, right, top border in pixels (zeros without a meta file).
    glm::vec4 Border() const;
    // True when the PNG could not be read and the placeholder stands in.
    bool IsPlaceholder() const;

    // The decoded pixels (read on first call; the placeholder's when the file is missing).
    const Pixels& GetPixels() const;
    // Frees the decoded pixels once they live on the GPU; a later GetPixels reads them again.
    void ReleasePixels() const;

    // The sprite at a resource path (cached; the same path gives the same sprite). Returns
    // null for an empty path; a path outside the assets folder throws AssetError.
    static std::shared_ptr<Sprite> Load(const std::string& resourcePath);

private:
    void ReadHeader() const;
    void ReadMeta() const;
    void UsePlaceholder(const std::string& problem) const;

    std::string path_;
    mutable bool headerRead_ = false;
    mutable bool placeholder_ = false;
    mutable int width_ = 0;
    mutable int height_ = 0;
    mutable std::optional<glm::vec4> border_;
    mutable std::optional<Pixels> pixels_;
};

}  // namespace engine
