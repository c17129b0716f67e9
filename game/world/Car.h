#pragma once
// A low-poly car (saloon, hatchback, taxi) or van, facing +z with its origin on the ground
// under its middle: body and cabin extruded from side profiles, glass all round, wheels,
// bumpers, head- and tail-lights, and a contact shadow beneath. The driver's door is its own
// child object named "Door", pivoting at its front hinge: turning it about its local y by a
// positive angle swings it open (door actions tween it). A parked car is static scenery with
// dark lamps; a driving car ("driving") moves, and its lamps glow at night with point lights
// in front and behind.
//
// Template fields: "body" ("Sedan", "Hatchback", "Taxi", "Van"), "driving", "doorAngle"
// (degrees the door stands open), and the materials "paint", "glass", "tyre", "trim".
#include "engine/core/Handle.h"
#include "game/world/MaterialSlot.h"
#include "game/world/WorldPiece.h"

namespace engine {
class GameObject;
}

class Car : public WorldPiece {
public:
    enum class Body { Sedan, Hatchback, Taxi, Van };
    // Outer sizes of a body: width (x), height (y), length (z).
    static glm::vec3 SizeOf(Body body);

    const char* TypeName() const override { return "Car"; }
    // Builds the body, then the door and the shadow.
    void Awake() override;
    // Builds the body, cabin, wheels, bumpers and lamps (the door comes after).
    void Assemble(PieceAssembly& out) const override;
    // A driving car moves, so it is never batched.
    bool IsStaticPiece() const override { return !driving; }

    // The door object, once built.
    engine::GameObject* Door() const { return door_.Get(); }

    Body body = Body::Sedan;
    bool driving = false;
    float doorAngle = 0.0f;
    MaterialSlot paint{"Materials/World/CarRed"};
    MaterialSlot glass{"Materials/World/CarGlass"};
    MaterialSlot tyre{"Materials/World/Tyre"};
    MaterialSlot trim{"Materials/World/CarTrim"};

private:
    // Where the door's hinge stands (on the left side) and the door's length towards the back.
    void DoorPlace(glm::vec3& hinge, float& length) const;
    void AssembleDoor(PieceAssembly& out) const;

    engine::Handle<engine::GameObject> door_;
};

// Reads "Sedan", "Hatchback", "Taxi" or "Van".
bool EnumFromName(const std::string& name, Car::Body& out);
