#pragma once
// Finds the pictures a scene is likely to show before it exists, so the renderer can read
// them while a background load runs: every sprite named in the scene's file and in the
// templates and data files that file names (and those they name, a few levels deep). The
// search reads and parses those files on a worker thread; paths that would leave the assets
// folder are skipped, and a malformed file only ends the search there.
#include <filesystem>
#include <future>
#include <string>
#include <vector>

namespace engine {

class ScenePreload {
public:
    ScenePreload() = default;
    ~ScenePreload();
    ScenePreload(const ScenePreload&) = delete;
    ScenePreload& operator=(const ScenePreload&) = delete;

    // Starts searching from a scene file's resource path ("Scenes/MergeScene") under an
    // assets folder, replacing a search under way.
    void Begin(const std::filesystem::path& assetsRoot, const std::string& sceneResourcePath);
    // The sprite resource paths found ("Sprites/UI/CellSlot"), once, when the search is done;
    // empty before (and after they were taken).
    std::vector<std::string> TakeFound();

    // The search itself (run by Begin on a worker): the sprite paths reachable from a file.
    static std::vector<std::string> Search(const std::filesystem::path& assetsRoot, const std::string& resourcePath);

private:
    std::future<std::vector<std::string>> search_;
};

}  // namespace engine
