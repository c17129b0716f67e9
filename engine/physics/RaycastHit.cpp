/*
 * Both lookups resolve the weak handle once into a local and test it before following it to the
 * collider's owner.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"

namespace engine {

Transform* RaycastHit::GetTransform() const {
    const Collider* c = collider.Get();
    return c != nullptr ? c->GetTransform() : nullptr;
}

GameObject* RaycastHit::GetGameObject() const {
    const Collider* c = collider.Get();
    return c != nullptr ? c->GetGameObject() : nullptr;
}

}  // namespace engine
