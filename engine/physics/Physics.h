#pragma once
// Ray casts against the colliders of the running scene. A ray finds the surfaces it enters
// within its maximum distance, on the layers of a layer mask (see LayerMask); colliders that
// contain the ray's origin are not hit. Trigger colliders are hit unless hitTriggers is false.
// Queries see the transforms as they are at the moment of the call: the colliders are synced
// first, touching only those whose object moved or changed since the last query or fixed
// step. Trigger contacts run by themselves each fixed step (see TriggerContacts).
#include <limits>
#include <vector>

#include "engine/physics/RaycastHit.h"
#include "engine/core/Ray.h"

namespace engine {

class Physics {
public:
    // Every layer, "Ignore Raycast" included.
    static constexpr int AllLayers = ~0;
    // Every layer but "Ignore Raycast" (layer 2): the mask a ray cast uses unless told.
    static constexpr int DefaultRaycastLayers = ~(1 << 2);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit of the ray; false (and hit cleared) when there is none. A ray with a
    // zero or non-finite direction or origin, or a reach that is not positive, hits nothing.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers, bool hitTriggers = true);
    // Every collider the ray hits, one hit each, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers, bool hitTriggers = true);
    // Brings every collider up to date with its object now, moved or not (queries and fixed
    // steps sync the moved ones by themselves).
    static void SyncTransforms();
};

}  // namespace engine
