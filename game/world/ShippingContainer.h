#pragma once
// A steel shipping container of a dock yard, twenty or forty feet long: ribbed sides and ends
// between a frame of corner posts and rails, and a pair of doors with locking bars at the +x
// end. Containers stack: each is exactly as tall as the next one's foot. Its origin is the
// middle of its bottom; it runs along x.
//
// Template fields: "size" ("Twenty", "Forty"), "doorsOpen" (degrees the door leaves stand
// open, 0 shut), "seed", and the materials "paint", "frame", "bars".
#include <string>

#include <glm/vec3.hpp>

#include "game/world/MaterialSlot.h"
#include "game/world/WorldPiece.h"

class ShippingContainer : public WorldPiece {
public:
    enum class Size { Twenty, Forty };
    // Outer sizes of a container: length (x), height (y), width (z).
    static glm::vec3 SizeOf(Size size);

    const char* TypeName() const override { return "ShippingContainer"; }
    // Builds the ribbed walls, the frame, the roof and the doors.
    void Assemble(PieceAssembly& out) const override;

    Size size = Size::Forty;
    float doorsOpen = 0.0f;
    MaterialSlot paint{"Materials/World/ContainerRust"};
    MaterialSlot frame{"Materials/World/MetalDark"};
    MaterialSlot bars{"Materials/World/MetalLight"};
};

// Reads "Twenty" or "Forty".
bool EnumFromName(const std::string& name, ShippingContainer::Size& out);
