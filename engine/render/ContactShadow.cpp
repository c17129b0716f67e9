#include "engine/render/ContactShadow.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

namespace {
const bool registered = ComponentRegistry::Register<ContactShadow>("ContactShadow", [](auto& t) {
    t.Setter("size", &ContactShadow::SetSize)
        .Setter("strength", &ContactShadow::SetStrength)
        .Setter("groundHeight", &ContactShadow::SetGroundHeight);
});
}  // namespace

}  // namespace engine
