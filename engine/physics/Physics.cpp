/*
 * Passes each call on to the single PhysicsWorld and unpacks its hit list for the one-hit query.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool hitTriggers) {
    // The final true is nearestOnly, so the list holds at most one hit.
    std::vector<RaycastHit> hits = PhysicsWorld::Get().CastRay(ray, maxDistance, layerMask, hitTriggers, true);
    if (hits.empty()) {
        // A reused hit must not keep an earlier result.
        hit = RaycastHit{};
        return false;
    }
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers) {
    return PhysicsWorld::Get().CastRay(ray, maxDistance, layerMask, hitTriggers, false);
}

void Physics::SyncTransforms() { PhysicsWorld::Get().SyncAll(); }

}  // namespace engine
