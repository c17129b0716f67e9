#include "engine/resources/Resources.h"

#include <fstream>
#include <map>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {
fs::path& RootPath() {
    static fs::path root = "assets";
    return root;
}
fs::path& GeneratedRootPath() {
    static fs::path root;
    return root;
}
std::map<std::string, std::shared_ptr<const nlohmann::json>>& JsonCache() {
    static std::map<std::string, std::shared_ptr<const nlohmann::json>> cache;
    return cache;
}
bool HasExtension(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}
}  // namespace

void Resources::SetRoot(const fs::path& root) {
    RootPath() = root;
    ClearCache();
}

const fs::path& Resources::Root() { return RootPath(); }

void Resources::SetGeneratedRoot(const fs::path& root) {
    GeneratedRootPath() = root;
    ClearCache();
}

const fs::path& Resources::GeneratedRoot() { return GeneratedRootPath(); }

std::string Resources::DisplayName(const std::string& resourcePath, const std::string& extension) {
    return HasExtension(resourcePath) ? resourcePath : resourcePath + extension;
}

fs::path Resources::Resolve(const std::string& resourcePath, const std::string& extension) {
    const std::string name = DisplayName(resourcePath, extension);
    if (resourcePath.empty()) {
        throw AssetError(name, "", "empty resource path");
    }
    const fs::path relative = fs::path(name).lexically_normal();
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) {
        throw AssetError(name, "", "resource paths must be relative to the assets folder");
    }
    for (const auto& part : relative) {
        if (part == "..") {
            throw AssetError(name, "", "resource path leaves the assets folder");
        }
    }
    const fs::path authored = RootPath() / relative;
    if (GeneratedRootPath().empty()) {
        return authored;
    }
    std::error_code ec;
    if (fs::exists(authored, ec)) {
        return authored;
    }
    const fs::path generated = GeneratedRootPath() / relative;
    // A missing file is named under the assets folder, where an author would add it.
    return fs::exists(generated, ec) ? generated : authored;
}

bool Resources::Exists(const std::string& resourcePath, const std::string& extension) {
    try {
        std::error_code ec;
        return fs::is_regular_file(Resolve(resourcePath, extension), ec);
    } catch (const AssetError&) {
        return false;
    }
}

std::string Resources::LoadText(const std::string& resourcePath, const std::string& extension) {
    const fs::path file = Resolve(resourcePath, extension);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw AssetError(DisplayName(resourcePath, extension), "", "file not found under " + RootPath().string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::shared_ptr<const nlohmann::json> Resources::LoadJson(const std::string& resourcePath) {
    auto& cache = JsonCache();
    if (auto it = cache.find(resourcePath); it != cache.end()) {
        return it->second;
    }
    const std::string text = LoadText(resourcePath, ".json");
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw AssetError(DisplayName(resourcePath), "", std::string("not valid JSON: ") + e.what());
    }
    auto shared = std::make_shared<const nlohmann::json>(std::move(parsed));
    cache[resourcePath] = shared;
    return shared;
}

void Resources::ClearCache() { JsonCache().clear(); }

}  // namespace engine
