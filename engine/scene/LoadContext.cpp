/*
 * Finds the objects that a template or scene file refers to by path, and turns a failed lookup
 * into an AssetError naming file and field.
 */
#include "engine/scene/LoadContext.h"

#include "engine/resources/AssetError.h"
#include "engine/scene/GameObject.h"

namespace engine {

void LoadContext::Fail(const std::string& field, const std::string& problem) const {
    throw AssetError(file, field, problem);
}

GameObject* LoadContext::Resolve(const std::string& path, const std::string& field) const {
    GameObject* found = nullptr;
    if (root != nullptr) {
        found = root->FindChildPath(path);
    } else {
        // Scene files: the first element names a root object.
        const auto slash = path.find('/');
        // Without a slash, substr takes the whole path.
        const std::string first = path.substr(0, slash);
        for (GameObject* r : sceneRoots) {
            if (r->Name() == first) {
                found = slash == std::string::npos ? r : r->FindChildPath(path.substr(slash + 1));
                // The first root of that name decides, even when the rest of the path fails below
                // it.
                break;
            }
        }
    }
    if (found == nullptr) {
        Fail(field, "no object at path '" + path + "' in this file");
    }
    return found;
}

}  // namespace engine
