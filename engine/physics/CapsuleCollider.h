#pragma once
// A capsule-shaped collider: a cylinder with round caps around the collider's centre, lying
// along the object's local x (direction 0), y (1, the default) or z (2) axis. The height is the
// whole length, caps included; a height below twice the radius makes a sphere. The object's
// scale stretches the height by the scale along the axis and the radius by the larger of the
// other two.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    const char* TypeName() const override { return "CapsuleCollider"; }

    // The radius in local units (a negative value counts as its size).
    float Radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        ShapeChanged();
    }
    // The whole length in local units, caps included.
    float Height() const { return height_; }
    void SetHeight(float height) {
        height_ = height;
        ShapeChanged();
    }
    // The axis the capsule lies along: 0 x, 1 y, 2 z; other values count as y.
    int Direction() const { return direction_; }
    void SetDirection(int axis) {
        direction_ = (axis >= 0 && axis <= 2) ? axis : 1;
        ShapeChanged();
    }

    // The capsule at world size.
    ColliderShape WorldShape(const glm::vec3& lossyScale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
