/*
 * Searches JSON files for picture names away from the drawing thread. Begin starts a walk from one
 * resource path, which tests the strings in each file against the disk: a .png is collected, a
 * .json is opened and searched in turn. TakeFound polls the walk without blocking and hands its
 * result over once.
 */
#include "engine/render/ScenePreload.h"

#include <chrono>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/render/TextureCache.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// The start file has depth 0. Files at depth 4 are still read, but names in them are only tested
// as pictures.
constexpr int kMaxDepth = 4;
constexpr std::size_t kMaxFiles = 64;

// The file of a resource path with an extension, or empty when the path would leave the
// assets folder (the same rule the resource loader keeps).
fs::path FileOf(const fs::path& root, const std::string& resourcePath, const std::string& extension) {
    if (resourcePath.empty() || resourcePath.size() > 256) {
        return {};
    }
    // Normalising first folds "a/../b" into "b", so only a ".." that still climbs out of the root
    // is refused.
    const fs::path relative = fs::path(resourcePath + extension).lexically_normal();
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) {
        return {};
    }
    for (const auto& part : relative) {
        if (part == "..") {
            return {};
        }
    }
    return root / relative;
}

bool IsFile(const fs::path& file) {
    // With an error code, a file system failure counts as "no file" instead of throwing on the
    // worker.
    std::error_code ec;
    return !file.empty() && fs::is_regular_file(file, ec);
}

struct Walk {
    fs::path root;
    std::set<std::string> tried;    // strings looked at
    std::size_t files = 0;          // files read
    std::vector<std::string> sprites;  // in the order first met

    void Value(const nlohmann::json& j, int depth) {
        if (j.is_string()) {
            Name(j.get_ref<const std::string&>(), depth);
        } else if (j.is_array() || j.is_object()) {
            for (const auto& item : j) {
                Value(item, depth);
            }
        }
    }

    // A string that names a picture is kept; one that names a JSON file is followed.
    void Name(const std::string& s, int depth) {
        // Marking the string before opening anything ends the walk when two files name each other.
        if (s.empty() || s.find('/') == std::string::npos || !tried.insert(s).second) {
            return;
        }
        if (IsFile(FileOf(root, s, ".png"))) {
            sprites.push_back(s);
            return;
        }
        if (depth < kMaxDepth) {
            File(s, depth + 1);
        }
    }

    void File(const std::string& resourcePath, int depth) {
        const fs::path file = FileOf(root, resourcePath, ".json");
        if (files >= kMaxFiles || !IsFile(file)) {
            return;
        }
        ++files;
        std::ifstream in(file, std::ios::binary);
        // With exceptions off, malformed text gives a discarded value, tested next.
        const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
        if (!json.is_discarded()) {
            Value(json, depth);
        }
    }
};

}  // namespace

ScenePreload::~ScenePreload() {
    if (search_.valid()) {
        search_.wait();
    }
}

std::vector<std::string> ScenePreload::Search(const fs::path& assetsRoot, const std::string& resourcePath) {
    Walk search;
    search.root = assetsRoot;
    search.tried.insert(resourcePath);
    search.File(resourcePath, 0);
    return search.sprites;
}

void ScenePreload::Begin(const fs::path& assetsRoot, const std::string& sceneResourcePath) {
    if (search_.valid()) {
        // Blocks until the earlier walk ends; its untaken result is then dropped.
        search_.wait();
    }
    search_ = std::async(std::launch::async, [assetsRoot, sceneResourcePath] {
        TextureCache::YieldToDrawing();
        return Search(assetsRoot, sceneResourcePath);
    });
}

std::vector<std::string> ScenePreload::TakeFound() {
    if (!search_.valid() || search_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return {};
    }
    // get() leaves the future invalid, so the next call returns empty.
    return search_.get();
}

}  // namespace engine
