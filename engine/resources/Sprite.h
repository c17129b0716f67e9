#pragma once
// A picture: an image resource by path (a PNG under assets/), with its pixel size. Pixels are
// loaded by the renderer when it first draws the sprite; headless runs never load them.
#include <memory>
#include <string>

#include "engine/scene/Object.h"

namespace engine {

class Sprite : public Object {
public:
    explicit Sprite(std::string resourcePath) : path_(std::move(resourcePath)) {}
    // The resource path, e.g. "Sprites/Weapons/Weapon12".
    const std::string& Path() const { return path_; }
    // The file name's last element, e.g. "Weapon12".
    std::string Name() const;

    // The sprite at a resource path (cached; the same path gives the same sprite). Returns
    // null for an empty path; a path outside the assets folder throws AssetError.
    static std::shared_ptr<Sprite> Load(const std::string& resourcePath);

private:
    std::string path_;
};

}  // namespace engine
