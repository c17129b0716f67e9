#pragma once
// Templates (prefabs): JSON trees of objects with their transforms, active flags and
// components, loaded by resource path and copied under a parent. A file looks like
//
//     { "name": "WarningUi", "active": true, "layer": 5, "tag": "",
//       "rect": { "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
//                 "anchoredPosition": [0, 0], "sizeDelta": [800, 160] },
//       "transform": { "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1] },
//       "components": [ { "type": "Image", "color": "#000000C0" } ],
//       "children": [ ... ],
//       "template": "UI/Other" }
//
// "rect" makes a UI object; "transform" holds local values; "template" builds a copy of
// another template in place of (and merged with) this object. A template's root is named
// after the last element of its resource path. Scene files have the same objects under
// "objects".
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;
struct LoadContext;

class Prefab {
public:
    // Copies the template at a resource path under parent (or at the scene's root) and wakes
    // its components. Throws AssetError naming the file and the field on malformed data.
    static GameObject* Instantiate(const std::string& resourcePath, GameObject* parent = nullptr);
    // Builds the objects of a scene file at the scene's root; returns how many roots it made.
    static int BuildScene(const std::string& resourcePath);
    // Builds one object description (used by both) without waking it.
    static GameObject* Build(const nlohmann::json& description, GameObject* parent, LoadContext& ctx,
                             const std::string& fieldPath);
};

}  // namespace engine
