#include "engine/resources/Sprite.h"

#include <map>

#include "engine/resources/Resources.h"

namespace engine {

std::string Sprite::Name() const {
    const auto slash = path_.find_last_of('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& resourcePath) {
    if (resourcePath.empty()) {
        return nullptr;
    }
    static std::map<std::string, std::shared_ptr<Sprite>> cache;
    if (auto it = cache.find(resourcePath); it != cache.end()) {
        return it->second;
    }
    Resources::Resolve(resourcePath, ".png");  // refuses paths that leave the assets folder
    auto sprite = std::make_shared<Sprite>(resourcePath);
    cache[resourcePath] = sprite;
    return sprite;
}

}  // namespace engine
