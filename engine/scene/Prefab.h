#pragma once
// Templates (prefabs): JSON trees of objects with their transforms, active flags and
// components, loaded by resource path and copied under a parent. A file looks like
//
//     { "name": "WarningUi", "active": true, "layer": 5, "tag": "",
//       "rect": { "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
//                 "anchoredPosition": [0, 0], "sizeDelta": [800, 160] },
//       "transform": { "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1] },
//       "components": [ { "type": "Image", "color": "#000000C0" } ],
//       "children": [ ... ] }
//
// "rect" makes a UI object; "transform" holds local values (rotation as Euler degrees). A
// template's root is named after the last element of its resource path. Scene files have the
// same objects under "objects".
//
// Using other templates. An object with "template" is a copy of that template, built in its
// place; its own keys then adjust the copy:
//
//     { "template": "Pieces/House", "name": "Bakery",
//       "transform": { "position": [2, 0, 12], "rotation": [0, 180, 0] },
//       "components": [ { "type": "House", "storeys": 4, "sign": "BAKERY" } ] }
//
// - "name", "layer", "tag", "active", "transform" and "rect" replace the copy's values.
// - A "components" entry whose type the copy's root already has sets fields on that
//   component (the first entry of a type on the first such component, the second on the
//   second, ...) instead of adding one; entries of other types add components.
// - "children" are added after the copy's own children.
// Templates may use templates to any depth (a street block made of pieces made of parts); a
// template that contains itself fails. A "template" naming a file that does not exist fails
// with this file and the field named ("children[3].template"), and the missing path.
//
// Repeating. "repeat" makes several numbered copies of one description, side by side:
//
//     { "template": "Pieces/Lamp", "name": "Lamp",
//       "transform": { "position": [-40, 0, -6] },
//       "repeat": { "count": 6, "step": [16, 0, 0] } }
//
// builds Lamp1 … Lamp6, the i-th (from 0) at position + i × step in the parent's space. A grid
// takes two counts and two steps, copies numbered row by row (first count fastest):
//
//     "repeat": { "count": [4, 2], "step": [[3, 0, 0], [0, 0, 2.5]] }
//
// "each" (optional) lists adjustments given to the copies in turn, cycling when shorter than
// the count. An entry may hold "components" (set fields as above), "transform" (its position
// is added to the copy's place; rotation and scale replace), "active" and "children":
//
//     "repeat": { "count": 3, "step": [12, 0, 0],
//                 "each": [ { "components": [ { "type": "House", "storeys": 5 } ] },
//                           { "components": [ { "type": "House", "storeys": 3 } ] } ] }
//
// A template's own root cannot repeat. References between objects ("Body/Title") are paths
// from the root of the file being read; a field set on a copy of another template resolves
// its paths in this file, like every other field of this file.
#include <string>
#include <vector>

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
    // Builds one object description (used by both) without waking it; a repeating
    // description gives its first copy.
    static GameObject* Build(const nlohmann::json& description, GameObject* parent, LoadContext& ctx,
                             const std::string& fieldPath);
    // Builds one object description without waking it: every copy when it repeats, else one.
    static std::vector<GameObject*> BuildAll(const nlohmann::json& description, GameObject* parent,
                                             LoadContext& ctx, const std::string& fieldPath);
};

}  // namespace engine
