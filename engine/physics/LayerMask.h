#pragma once
// The 32 physics layers by number and name. An object's layer (GameObject::Layer) picks one
// bit of a layer mask; ray casts take a mask and only see colliders whose layer bit is in it.
// The names come from a table that the project owns; by default:
//
//     0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI", 8 "Target"
//
// ("Target" holds whatever the player can shoot). Other layers are unnamed until a name is
// set. A layer outside 0..31 has no bit: no ray finds its colliders.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    // The number of the layer with this name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of a layer; "" when it has none or is outside 0..31.
    static std::string LayerToName(int layer);
    // The mask of the named layers; names that no layer has add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    static int GetMask(const std::vector<std::string>& names);
    // The mask bit of one layer; 0 outside 0..31.
    static int LayerBit(int layer);
    // Names (or, with "", unnames) a layer; layers outside 0..31 are ignored.
    static void SetLayerName(int layer, const std::string& name);
    // Brings back the default table.
    static void ResetNames();
};

}  // namespace engine
