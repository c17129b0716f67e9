/*
 * Looks layers up by name in one process-wide table and turns them into mask bits. Lookups read
 * that table directly, so a rename shows in the next call, while masks already built keep their
 * bits.
 */
#include "engine/physics/LayerMask.h"

#include <array>

namespace engine {

namespace {

using NameTable = std::array<std::string, LayerMask::kLayerCount>;

NameTable DefaultNames() {
    NameTable names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    names[8] = "Target";
    return names;
}

NameTable& Names() {
    static NameTable names = DefaultNames();
    return names;
}

bool InRange(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; }

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this test "" would match the first of them,
    // layer 3 by default.
    if (name.empty()) {
        return -1;
    }
    const NameTable& names = Names();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        // When two layers share a name, the lowest number wins.
        if (names[static_cast<size_t>(layer)] == name) {
            return layer;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) { return InRange(layer) ? Names()[static_cast<size_t>(layer)] : ""; }

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (const std::string_view name : names) {
        // An unknown name comes back as -1, whose bit is 0.
        mask |= LayerBit(NameToLayer(name));
    }
    return mask;
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
    int mask = 0;
    for (const std::string& name : names) {
        mask |= LayerBit(NameToLayer(name));
    }
    return mask;
}

// The shift is unsigned so that layer 31 can reach the top bit.
int LayerMask::LayerBit(int layer) { return InRange(layer) ? static_cast<int>(1u << static_cast<unsigned>(layer)) : 0; }

void LayerMask::SetLayerName(int layer, const std::string& name) {
    if (InRange(layer)) {
        Names()[static_cast<size_t>(layer)] = name;
    }
}

void LayerMask::ResetNames() { Names() = DefaultNames(); }

}  // namespace engine
