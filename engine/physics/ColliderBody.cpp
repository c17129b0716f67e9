/*
 * Keeps one Bullet collision object in step with one collider. Sync takes the object out of the
 * world while the collider does not take part or has no usable pose or shape; otherwise it
 * rebuilds or moves what changed and enters the object if it is outside. The cached shape, pose,
 * trigger flag and layer are what the next Sync compares against. Raycast reads the same cached
 * shape and pose, so it answers for the state of the last Sync.
 */
#include "engine/physics/ColliderBody.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Bullet's narrow phase copes badly with zero-thickness shapes (a flat UI quad's box), so the
// Bullet copy gets a sliver of thickness; ray casts use the exact primitive.
constexpr float kMinimumDimension = 1e-6f;

// The floor grows with the box: half extents 200, 100 and 0 give the flat axis 0.02, and a box of
// all zeros gets the fixed minimum.
float Sliver(float value, float largest) { return std::max({value, largest * 1e-4f, kMinimumDimension}); }

std::unique_ptr<btCollisionShape> MakeBulletShape(const ColliderShape& shape) {
    switch (shape.kind) {
        case ColliderShape::Kind::Box: {
            const glm::vec3 h = shape.halfExtents;
            const float largest = std::max({h.x, h.y, h.z});
            const btVector3 half(Sliver(h.x, largest), Sliver(h.y, largest), Sliver(h.z, largest));
            auto box = std::make_unique<btBoxShape>(half);
            // Bullet rounds box edges by its margin, inside the extents: keep it small against
            // the box.
            box->setMargin(std::min(0.04f, 0.1f * std::min({half.x(), half.y(), half.z()})));
            return box;
        }
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(std::max(shape.radius, kMinimumDimension));
        case ColliderShape::Kind::Capsule: {
            const float radius = std::max(shape.radius, kMinimumDimension);
            // Bullet measures a capsule between the centres of its caps: halfHeight 0.5 with
            // radius 0.5 gives height 1 here and a total length of 2.
            const float height = 2.0f * shape.halfHeight;
            if (height <= kMinimumDimension) {
                return std::make_unique<btSphereShape>(radius);
            }
            switch (shape.axis) {
                case 0:
                    return std::make_unique<btCapsuleShapeX>(radius, height);
                case 2:
                    return std::make_unique<btCapsuleShapeZ>(radius, height);
                default:
                    return std::make_unique<btCapsuleShape>(radius, height);
            }
        }
    }
    return std::make_unique<btSphereShape>(kMinimumDimension);
}

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A quaternion of almost zero length is refused too, because normalising it would give no
// meaningful rotation.
bool Finite(const glm::quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w) &&
           glm::dot(q, q) > 1e-12f;
}

}  // namespace

// The user pointer is the way back from a Bullet object to its collider, which OwnerOf reads.
ColliderBody::ColliderBody(Collider& owner) : owner_(owner), object_(std::make_unique<btCollisionObject>()) {
    object_->setUserPointer(&owner_);
}

// Does not remove the object from the world, so Leave has to run first or Bullet would keep a
// dangling pointer.
ColliderBody::~ColliderBody() = default;

Collider* ColliderBody::OwnerOf(const btCollisionObject* object) {
    return object != nullptr ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

void ColliderBody::Leave(btCollisionWorld& world) {
    if (inWorld_) {
        world.removeCollisionObject(object_.get());
        inWorld_ = false;
    }
}

// The first assignment frees the old shape while the object still points at it, so the object must
// already be out of the world. The exact shape is stored, not the thickened Bullet copy, so
// comparisons and ray casts see the true sizes.
void ColliderBody::Rebuild(const ColliderShape& shape) {
    bulletShape_ = MakeBulletShape(shape);
    object_->setCollisionShape(bulletShape_.get());
    shape_ = shape;
}

bool ColliderBody::Sync(btCollisionWorld& world, int stamp) {
    if (!owner_.Participates()) {
        Leave(world);
        return false;
    }
    const Transform* transform = owner_.GetTransform();
    const glm::vec3 scale = transform->LossyScale();
    const glm::quat rawRotation = transform->Rotation();
    if (!Finite(rawRotation)) {
        Leave(world);
        return false;
    }
    const glm::quat rotation = glm::normalize(rawRotation);
    // The centre is scaled, then rotated, then moved: centre (1, 0, 0) at scale 2, turned 90
    // degrees about z, lies at offset (0, 2, 0).
    const glm::vec3 position = transform->Position() + rotation * (owner_.Center() * scale);
    const ColliderShape shape = owner_.WorldShape(scale);
    if (!Finite(position) || !shape.IsUsable()) {
        Leave(world);
        return false;
    }
    const bool trigger = owner_.IsTrigger();
    const int layer = owner_.GetGameObject()->Layer();
    const bool reshape = bulletShape_ == nullptr || !(shape == shape_);
    // A new shape, or a change of the trigger flag (which decides the contact pairs), means
    // leaving the world and coming back: Bullet drops the pairs that refer to the old state.
    if (reshape || trigger != trigger_) {
        Leave(world);
    }
    if (reshape) {
        Rebuild(shape);
    }
    trigger_ = trigger;
    object_->setUserIndex(trigger ? 1 : 0);
    // An object outside the world counts as moved, so entering again writes its pose and stamp
    // afresh even if neither pose nor shape changed.
    const bool moved = !inWorld_ || position != position_ || rotation != rotation_;
    if (moved || reshape) {
        object_->setUserIndex2(stamp);
    }
    if (moved) {
        object_->setWorldTransform(bulletmath::ToBt(rotation, position));
        position_ = position;
        rotation_ = rotation;
    }
    if (!inWorld_) {
        // The mask of -1 has all bits set, so only the layer bit tells objects apart. Bullet
        // computes the bounding box on entry, which is why the transform is set earlier and no box
        // update follows.
        world.addCollisionObject(object_.get(), LayerMask::LayerBit(layer), -1);
        layer_ = layer;
        inWorld_ = true;
        return true;
    }
    if (moved) {
        // Without this the broad phase would go on looking for the object at its old place.
        world.updateSingleAabb(object_.get());
    }
    if (layer != layer_) {
        // A layer change alone is written into the existing broad-phase entry, without leaving the
        // world.
        object_->getBroadphaseHandle()->m_collisionFilterGroup = LayerMask::LayerBit(layer);
        layer_ = layer;
    }
    return true;
}

bool ColliderBody::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                           glm::vec3& normal) const {
    if (!inWorld_) {
        return false;
    }
    // Into the shape's frame: the pose is a rotation and a translation only (scale is in the
    // shape), so distances carry over unchanged.
    const glm::quat toLocal = glm::conjugate(rotation_);
    glm::vec3 localNormal(0.0f);
    // The conjugate is the inverse only for a unit quaternion, which Sync ensures by normalising
    // the rotation before storing it.
    if (!shape_.Raycast(toLocal * (origin - position_), toLocal * direction, maxDistance, distance, localNormal)) {
        return false;
    }
    normal = glm::normalize(rotation_ * localNormal);
    return true;
}

}  // namespace engine
