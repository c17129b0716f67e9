#pragma once
// The collision world's side of one collider: a Bullet collision object with a shape built
// from the collider's world-sized primitive, and the pose, layer and trigger flag it was last
// synced to. Sync compares the collider's object with that record and touches Bullet only for
// what changed, so a query over a still scene costs a walk of the transforms and nothing more.
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/ColliderShape.h"

class btCollisionObject;
class btCollisionShape;
class btCollisionWorld;

namespace engine {

class Collider;

class ColliderBody {
public:
    explicit ColliderBody(Collider& owner);
    ~ColliderBody();
    ColliderBody(const ColliderBody&) = delete;
    ColliderBody& operator=(const ColliderBody&) = delete;

    // Puts the Bullet object in the world, up to date, when the collider takes part (and its
    // pose and shape are usable), or takes it out; returns whether it is in the world. A move,
    // a new shape or a return to the world marks the Bullet object with stamp (its user index
    // 2), so the contact step knows which pairs to look at again.
    bool Sync(btCollisionWorld& world, int stamp);
    // Takes the Bullet object out of the world.
    void Leave(btCollisionWorld& world);
    bool InWorld() const { return inWorld_; }
    // The trigger flag as last synced.
    bool IsTrigger() const { return trigger_; }
    // The collider that owns this body.
    Collider& Owner() const { return owner_; }
    // Waiting in the collision world's list for the next sync.
    bool Queued() const { return queued_; }
    void SetQueued(bool queued) { queued_ = queued; }

    // Casts a world-space ray (unit direction) against the synced shape.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                 glm::vec3& normal) const;

    // The owner of a Bullet object made by a body.
    static Collider* OwnerOf(const btCollisionObject* object);

private:
    void Rebuild(const ColliderShape& shape);

    Collider& owner_;
    std::unique_ptr<btCollisionObject> object_;
    std::unique_ptr<btCollisionShape> bulletShape_;
    ColliderShape shape_;
    glm::vec3 position_{0.0f};
    glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    int layer_ = 0;
    bool trigger_ = false;
    bool inWorld_ = false;
    bool queued_ = false;
};

}  // namespace engine
