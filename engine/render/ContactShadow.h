#pragma once
// A soft dark disc on the ground under its object (a person, a car), so that nothing seems to
// float: a cheap contact shadow instead of a shadow map. The disc lies on the ground height
// below the object, stretched by its size and turned with the object's heading, and fades
// (and widens) with the object's height above it, gone about four sizes up. All of a frame's
// contact shadows draw in one call, after the opaque surfaces.
//
// Template fields: "size" ([across, along] half-extents in metres), "strength" (0..1),
// "groundHeight" (the ground's world height under the object).
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace engine {

class ContactShadow : public Component {
public:
    const char* TypeName() const override { return "ContactShadow"; }
    ~ContactShadow() override;

    // The ContactShadow components enabled on active objects now.
    static const std::vector<ContactShadow*>& All();

    // Half-extents of the disc on the ground (x across, y along the object's forward axis).
    glm::vec2 Size() const { return size_; }
    void SetSize(const glm::vec2& size) { size_ = size; }
    // Darkness at the centre, 0..1.
    float Strength() const { return strength_; }
    void SetStrength(float strength) { strength_ = strength; }
    // World height of the ground the disc lies on.
    float GroundHeight() const { return groundHeight_; }
    void SetGroundHeight(float y) { groundHeight_ = y; }

    // Joins and leaves the renderer's set.
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 size_{0.4f, 0.4f};
    float strength_ = 0.55f;
    float groundHeight_ = 0.0f;
};

}  // namespace engine
