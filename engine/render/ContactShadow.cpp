/*
 * Registers the component's template fields and keeps it in EnabledSet<ContactShadow> from enable
 * to disable, which is the list All hands out.
 */
#include "engine/render/ContactShadow.h"

#include "engine/render/EnabledSet.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

namespace {
const bool contactShadowRegistered = ComponentRegistry::Register<ContactShadow>("ContactShadow", [](auto& t) {
    t.Setter("size", &ContactShadow::SetSize)
        .Setter("strength", &ContactShadow::SetStrength)
        .Setter("groundHeight", &ContactShadow::SetGroundHeight);
});
}  // namespace

// Destruction may come without a disable first; a second removal does nothing, while a skipped one
// would leave a dangling pointer in All.
ContactShadow::~ContactShadow() { EnabledSet<ContactShadow>::Remove(this); }

const std::vector<ContactShadow*>& ContactShadow::All() { return EnabledSet<ContactShadow>::All(); }

void ContactShadow::OnEnable() { EnabledSet<ContactShadow>::Add(this); }

void ContactShadow::OnDisable() { EnabledSet<ContactShadow>::Remove(this); }

}  // namespace engine
