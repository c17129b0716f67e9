#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <btBulletCollisionCommon.h>
#include <glm/geometric.hpp>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderBody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// One collider met by a ray: the broadphase's candidates after the exact test.
struct Candidate {
    Collider* collider;
    float distance;
    glm::vec3 normal;
};

// Collects the colliders whose layer bit is in the mask and whose primitive the ray hits.
struct RayCollector : public btBroadphaseRayCallback {
    RayCollector(const glm::vec3& from, const glm::vec3& direction, float length, int mask, bool triggers)
        : origin(from), dir(direction), reach(length), layerMask(mask), hitTriggers(triggers) {
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = direction[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f ? 1u : 0u;
        }
        m_lambda_max = length;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if ((proxy->m_collisionFilterGroup & layerMask) == 0) {
            return true;
        }
        Collider* collider = ColliderBody::OwnerOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        const ColliderBody& body = collider->Body();
        if (!hitTriggers && body.IsTrigger()) {
            return true;
        }
        float distance = 0.0f;
        glm::vec3 normal(0.0f);
        if (body.Raycast(origin, dir, reach, distance, normal)) {
            found.push_back({collider, distance, normal});
        }
        return true;
    }

    glm::vec3 origin;
    glm::vec3 dir;
    float reach;
    int layerMask;
    bool hitTriggers;
    std::vector<Candidate> found;
};

// Tests a pair again only when one side changed since the last step; otherwise its contact
// manifold still holds the answer. A tested pair starts from an empty manifold, so its contacts
// are this step's alone (Bullet would otherwise carry points over for as long as they look
// plausible).
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const int stamp = PhysicsWorld::Get().Stamp();
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (pair.m_algorithm != nullptr) {
        if (a->getUserIndex2() != stamp && b->getUserIndex2() != stamp) {
            return;
        }
        btManifoldArray manifolds;
        pair.m_algorithm->getAllContactManifolds(manifolds);
        for (int m = 0; m < manifolds.size(); ++m) {
            manifolds[m]->clearManifold();
        }
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

bool FiniteVector(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

struct PhysicsWorld::Bullet {
    // Lets a broadphase pair exist only where a trigger is involved and the two colliders sit on
    // different objects: pairs are what the contact step checks, and nothing else needs them.
    struct TriggerPairFilter : public btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
            const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
            const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
            if (a->getUserIndex() == 0 && b->getUserIndex() == 0) {
                return false;
            }
            return ColliderBody::OwnerOf(a)->GetGameObject() != ColliderBody::OwnerOf(b)->GetGameObject();
        }
    };

    Bullet() : configuration(SmallPools()), dispatcher(&configuration), world(&dispatcher, &broadphase, &configuration) {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        // New pairs are looked for when the contact step asks (computeOverlappingPairs), not
        // on every move: a ray cast after a frame of motion then pays for the moves alone.
        broadphase.m_deferedcollide = true;
        // A moving collider's broadphase box is padded by this much, so a walk of a few
        // centimetres per frame rebuilds the tree every few frames rather than every other one
        // (Bullet's own 5 cm). Ray hits and contacts are exact tests inside the padding.
        gDbvtMargin = 0.25f;
        dispatcher.setNearCallback(NearCallback);
        world.setForceUpdateAllAabbs(false);
    }

    // A game scene holds tens of colliders, not thousands: Bullet's default pools (megabytes)
    // would be wasted. Past the pools Bullet falls back to the heap.
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 64;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
        return info;
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    TriggerPairFilter filter;
    btCollisionWorld world;
};

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: colliders may be torn down by other singletons at exit.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<Bullet>()) {
    Transform::SetWatchListener(&PhysicsWorld::OnWatchedChange);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider* collider) {
    colliders_.push_back(collider);
    triggers_ += collider->IsTrigger() ? 1 : 0;
    MarkDirty(*collider);
}

void PhysicsWorld::Remove(Collider* collider) {
    ColliderBody& body = collider->Body();
    body.Leave(bullet_->world);
    std::erase(colliders_, collider);
    if (body.Queued()) {
        std::erase(dirty_, collider);
        body.SetQueued(false);
    }
    triggers_ -= collider->IsTrigger() ? 1 : 0;
}

void PhysicsWorld::MarkDirty(Collider& collider) {
    ColliderBody& body = collider.Body();
    if (!body.Queued()) {
        body.SetQueued(true);
        dirty_.push_back(&collider);
    }
}

void PhysicsWorld::OnWatchedChange(Transform& transform) {
    const GameObject* object = transform.GetGameObject();
    if (object == nullptr) {
        return;
    }
    PhysicsWorld& world = Get();
    for (const auto& component : object->Components()) {
        if (component.get() == &transform) {
            continue;  // never a collider; the cast below is the costly part
        }
        if (auto* collider = dynamic_cast<Collider*>(component.get())) {
            world.MarkDirty(*collider);
        }
    }
}

void PhysicsWorld::TriggerFlagChanged(bool nowTrigger) { triggers_ += nowTrigger ? 1 : -1; }

void PhysicsWorld::Sync(Collider& collider) {
    collider.Body().SetQueued(false);
    // From now on every change that concerns the collider marks it again.
    if (Transform* transform = collider.GetTransform()) {
        transform->Watch();
    }
    collider.Body().Sync(bullet_->world, stamp_);
}

void PhysicsWorld::Sync() {
    lastSyncCount_ = static_cast<int>(dirty_.size());
    if (dirty_.empty()) {
        return;
    }
    // Syncing reads transforms and marks nothing, but the list is taken first all the same.
    std::vector<Collider*> marked;
    marked.swap(dirty_);
    for (Collider* collider : marked) {
        Sync(*collider);
    }
    marked.clear();
    if (dirty_.empty()) {
        dirty_.swap(marked);  // keeps the capacity for the next frame
    }
}

void PhysicsWorld::SyncAll() {
    for (Collider* collider : dirty_) {
        collider->Body().SetQueued(false);
    }
    dirty_.clear();
    for (Collider* collider : colliders_) {
        Sync(*collider);
    }
    lastSyncCount_ = static_cast<int>(colliders_.size());
}

bool PhysicsWorld::SyncOne(const Collider& collider) {
    if (Transform* transform = collider.GetTransform()) {
        transform->Watch();
    }
    return collider.Body().Sync(bullet_->world, stamp_);
}

bool PhysicsWorld::ValidRay(const Ray& ray, float maxDistance) {
    if (!FiniteVector(ray.origin) || !FiniteVector(ray.direction) || !(maxDistance > 0.0f)) {
        return false;
    }
    return glm::dot(ray.direction, ray.direction) > 1e-20f;
}

std::vector<RaycastHit> PhysicsWorld::CastRay(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers,
                                              bool nearestOnly) {
    std::vector<RaycastHit> hits;
    if (!ValidRay(ray, maxDistance) || colliders_.empty()) {
        return hits;
    }
    Sync();
    const glm::vec3 direction = glm::normalize(ray.direction);
    // The broadphase walk needs an end point: an endless ray ends just past the far corner of
    // everything in the world.
    btVector3 low;
    btVector3 high;
    bullet_->broadphase.getBroadphaseAabb(low, high);
    float reach = 0.0f;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 c((corner & 1) ? high.x() : low.x(), (corner & 2) ? high.y() : low.y(),
                          (corner & 4) ? high.z() : low.z());
        reach = std::max(reach, glm::length(c - ray.origin));
    }
    const float length = std::min(maxDistance, reach + 1.0f);
    RayCollector collector(ray.origin, direction, length, layerMask, hitTriggers);
    bullet_->broadphase.rayTest(bulletmath::ToBt(ray.origin), bulletmath::ToBt(ray.origin + direction * length),
                                collector);
    std::vector<Candidate>& found = collector.found;
    // Nearest first; equal distances in the order the colliders were made.
    const auto closer = [](const Candidate& x, const Candidate& y) {
        return x.distance != y.distance ? x.distance < y.distance
                                        : x.collider->InstanceId() < y.collider->InstanceId();
    };
    if (nearestOnly && !found.empty()) {
        found = {*std::min_element(found.begin(), found.end(), closer)};
    }
    std::sort(found.begin(), found.end(), closer);
    hits.reserve(found.size());
    for (const Candidate& c : found) {
        RaycastHit hit;
        hit.point = ray.origin + direction * c.distance;
        hit.normal = c.normal;
        hit.distance = c.distance;
        hit.collider = c.collider;
        hits.push_back(hit);
    }
    return hits;
}

bool PhysicsWorld::AnyTrigger() const { return triggers_ > 0; }

std::vector<std::pair<Collider*, Collider*>> PhysicsWorld::TriggerOverlaps() {
    btCollisionWorld& world = bullet_->world;
    world.computeOverlappingPairs();
    btOverlappingPairCache* cache = world.getPairCache();
    btBroadphasePairArray& pairs = cache->getOverlappingPairArray();
    bullet_->dispatcher.dispatchAllCollisionPairs(cache, world.getDispatchInfo(), &bullet_->dispatcher);
    // Whatever changes from here on (even inside the coming trigger hooks) is news to the next
    // dispatch.
    ++stamp_;
    std::vector<std::pair<Collider*, Collider*>> overlaps;
    btManifoldArray manifolds;
    for (int i = 0; i < pairs.size(); ++i) {
        const btBroadphasePair& pair = pairs[i];
        if (pair.m_algorithm == nullptr) {
            continue;
        }
        manifolds.resize(0);
        pair.m_algorithm->getAllContactManifolds(manifolds);
        bool touching = false;
        for (int m = 0; m < manifolds.size() && !touching; ++m) {
            for (int p = 0; p < manifolds[m]->getNumContacts() && !touching; ++p) {
                touching = manifolds[m]->getContactPoint(p).getDistance() <= 0.0f;
            }
        }
        if (!touching) {
            continue;
        }
        Collider* a = ColliderBody::OwnerOf(static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject));
        Collider* b = ColliderBody::OwnerOf(static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject));
        if (b->InstanceId() < a->InstanceId()) {
            std::swap(a, b);
        }
        overlaps.emplace_back(a, b);
    }
    std::sort(overlaps.begin(), overlaps.end(), [](const auto& x, const auto& y) {
        return x.first->InstanceId() != y.first->InstanceId() ? x.first->InstanceId() < y.first->InstanceId()
                                                              : x.second->InstanceId() < y.second->InstanceId();
    });
    return overlaps;
}

void PhysicsWorld::StepContacts() { contacts_.Step(*this); }

}  // namespace engine
