#pragma once
// State shared while one template or scene file is turned into objects: the file's name for
// error messages, the tree's root for references by path, and the references still to be
// resolved once the whole tree exists.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

struct LoadContext {
    std::string file;            // e.g. "UI/WarningUi.json"
    GameObject* root = nullptr;  // references by path start here (templates)
    std::vector<GameObject*> sceneRoots;  // or at these, by their names (scene files)
    std::vector<std::function<void()>> fixups;

    // Throws AssetError naming the file and the field.
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const;
    // The object at a path below the root ("" or "." is the root; "A/B" a path of child
    // names); throws naming the field when nothing is there.
    GameObject* Resolve(const std::string& path, const std::string& field) const;
};

}  // namespace engine
