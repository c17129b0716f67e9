#pragma once
// Loads authored files by resource path. A resource path such as "UI/WarningUi" names the file
// assets/UI/WarningUi.json under the assets folder; a path that would leave that folder is
// refused. Parsed JSON is cached per path for the life of the program (assets are read-only).
// A second, generated folder (the sprites and sounds the build draws) answers for every file
// the assets folder lacks, so a copy of the authored data alone still finds them.
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/AssetError.h"

namespace engine {

class Resources {
public:
    // The deepest nesting of arrays and objects a JSON file may have.
    static constexpr int kMaxDepth = 64;

    // Sets the assets folder; clears every cache.
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();
    // Sets the folder of generated files looked in after the assets folder (empty: none); clears
    // every cache. Setting the assets folder leaves it as it is.
    static void SetGeneratedRoot(const std::filesystem::path& root);
    static const std::filesystem::path& GeneratedRoot();

    // The file of a resource path (extension added when the path has none): under the assets
    // folder, or under the generated folder when only that one has it; throws AssetError when
    // the path is empty, absolute or leaves the assets folder.
    static std::filesystem::path Resolve(const std::string& resourcePath, const std::string& extension = ".json");
    // True when the resource's file exists (a refused path does not exist).
    static bool Exists(const std::string& resourcePath, const std::string& extension = ".json");

    // The file's text; throws AssetError when it is missing or unreadable.
    static std::string LoadText(const std::string& resourcePath, const std::string& extension = ".json");
    // The parsed JSON of a resource (cached); throws AssetError naming the file, and where it
    // can the field, on bad JSON, a number out of range or nesting deeper than kMaxDepth.
    static std::shared_ptr<const nlohmann::json> LoadJson(const std::string& resourcePath);
    // The file name shown in errors for a resource path, e.g. "UI/WarningUi.json".
    static std::string DisplayName(const std::string& resourcePath, const std::string& extension = ".json");

    // Clears cached files (tests that rewrite assets).
    static void ClearCache();
};

}  // namespace engine
