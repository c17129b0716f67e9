/*
 * Turns resource paths into file paths, raw text or parsed JSON, reporting failures as AssetError.
 * LoadJson reads through LoadText, which finds its file through Resolve, so the path checks apply
 * to every load. While parsing, a callback keeps a stack of open arrays and objects, from which
 * FieldPath names the place of an error. The two root folders and the JSON cache are static state
 * shared by all callers, and changing either root empties the cache.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {
fs::path& RootPath() {
    static fs::path root = "assets";
    return root;
}
// Starts empty, which Resolve takes to mean that there is no generated folder.
fs::path& GeneratedRootPath() {
    static fs::path root;
    return root;
}
std::map<std::string, std::shared_ptr<const nlohmann::json>>& JsonCache() {
    static std::map<std::string, std::shared_ptr<const nlohmann::json>> cache;
    return cache;
}
// Where the parser stands in a file, for its errors: the open arrays and objects from the
// outermost, each with its current element or key.
struct OpenValue {
    bool array = false;
    std::size_t index = 0;
    std::string key;
};

// Joins the open levels into one path. An object at key "units", holding an array at index 3,
// holding an object at key "hp", gives "units[3].hp". An object whose first key has not been read
// yet adds nothing.
std::string FieldPath(const std::vector<OpenValue>& open) {
    std::string field;
    for (const OpenValue& value : open) {
        if (value.array) {
            field += "[" + std::to_string(value.index) + "]";
        } else if (!value.key.empty()) {
            field += (field.empty() ? "" : ".") + AssetError::Quote(value.key);
        }
    }
    return field;
}

// A library error without its "[json.exception.name] " prefix, each part it quotes between
// single quotes (the text last read) cut short.
std::string LibraryProblem(const nlohmann::json::exception& e) {
    std::string text = e.what();
    const auto end = text.find("] ");
    if (text.rfind("[json.exception.", 0) == 0 && end != std::string::npos) {
        text = text.substr(end + 2);
    }
    std::string problem;
    bool quoted = false;
    std::size_t start = 0;
    // Splitting at single quotes makes the parts alternate between outside and inside, starting
    // outside. "read: 'abc'" gives "read: ", "abc" and an empty last part. With no quote left, the
    // part runs to the end of the text and start becomes size + 1, which ends the loop.
    while (start <= text.size()) {
        const auto quote = std::min(text.find('\'', start), text.size());
        const std::string part = text.substr(start, quote - start);
        problem += quoted ? AssetError::Quote(part) : part;
        if (quote < text.size()) {
            problem += '\'';
        }
        quoted = !quoted;
        start = quote + 1;
    }
    return problem;
}

// A dot counts only after the last slash, so "v1.2/Menu" has no extension, while "Menu.v2" has one
// and gets nothing appended.
bool HasExtension(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}
}  // namespace

void Resources::SetRoot(const fs::path& root) {
    RootPath() = root;
    // Cache keys are resource paths without the root, so old entries would otherwise answer for
    // files under the new folder.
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
    // Tested on the path as given, because name already carries the extension and is not empty
    // here.
    if (resourcePath.empty()) {
        throw AssetError(name, "", "empty resource path");
    }
    // Normalising folds inner steps, so "UI/../Audio/x.json" becomes "Audio/x.json" and is
    // accepted. A ".." that remains in a relative path stands at its front and leads out of the
    // folder.
    const fs::path relative = fs::path(name).lexically_normal();
    // On Windows a path can have a drive or a leading slash without being absolute, so all three
    // forms are checked.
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
    // With an error code, exists reports a failed lookup as false instead of throwing.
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
        // A directory at that path does not count as existing.
        return fs::is_regular_file(Resolve(resourcePath, extension), ec);
    } catch (const AssetError&) {
        return false;
    }
}

std::string Resources::LoadText(const std::string& resourcePath, const std::string& extension) {
    const fs::path file = Resolve(resourcePath, extension);
    // Binary mode keeps the bytes as stored, with no line-ending translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw AssetError(DisplayName(resourcePath, extension), "", "file not found under " + RootPath().string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The cache is keyed by the path exactly as passed, so "UI/A" and "UI/A.json" are parsed and held
// separately. A file that fails to parse is not stored, and the next call reads it again. Callers
// share ownership, so a document they hold outlives ClearCache.
std::shared_ptr<const nlohmann::json> Resources::LoadJson(const std::string& resourcePath) {
    auto& cache = JsonCache();
    if (auto it = cache.find(resourcePath); it != cache.end()) {
        return it->second;
    }
    const std::string text = LoadText(resourcePath, ".json");
    const std::string name = DisplayName(resourcePath);
    std::vector<OpenValue> open;
    // Tracks the field being read and refuses nesting past the limit before it is built, so
    // that no later walk of the value (printing, copying) can run out of stack.
    const nlohmann::json::parser_callback_t track = [&](int, nlohmann::json::parse_event_t event,
                                                        nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                // The size counts levels already open, the outermost included: with a limit of 64,
                // the 64th level is accepted and the 65th throws.
                if (open.size() >= static_cast<std::size_t>(kMaxDepth)) {
                    throw AssetError(name, FieldPath(open),
                                     "nested deeper than " + std::to_string(kMaxDepth) + " levels");
                }
                open.push_back({event == Event::array_start, 0, {}});
                break;
            case Event::key:
                open.back().key = parsed.is_string() ? parsed.get<std::string>() : std::string();
                break;
            case Event::object_end:
            case Event::array_end:
                open.pop_back();
                // The container just closed was itself an element of its parent, so a parent array
                // moves on to its next index.
                if (!open.empty() && open.back().array) {
                    ++open.back().index;
                }
                break;
            case Event::value:
                // The index advances after an element is complete, so it names the one being read.
                // In [1, 1e999] it is 1 when the second number fails, and the error points to
                // "[1]".
                if (!open.empty() && open.back().array) {
                    ++open.back().index;
                }
                break;
        }
        // Returning true tells the parser to keep the value; false would drop it from the result.
        return true;
    };
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(text, track);
    } catch (const AssetError&) {
        throw;
    } catch (const nlohmann::json::parse_error& e) {
        // A syntax error is placed by its line and column rather than by a field.
        throw AssetError(name, "", "not valid JSON: " + LibraryProblem(e));
    } catch (const nlohmann::json::exception& e) {
        // A well-formed value the library cannot hold, such as the number 1e999.
        throw AssetError(name, FieldPath(open), "unreadable value: " + LibraryProblem(e));
    }
    auto shared = std::make_shared<const nlohmann::json>(std::move(parsed));
    cache[resourcePath] = shared;
    return shared;
}

void Resources::ClearCache() { JsonCache().clear(); }

}  // namespace engine
