/*
 * Lets a prop react to being shot and tell people who touch it what kind of prop it is. The prop
 * only reports the contact; the person chooses its own response in OnCollisionOther.
 */
#include "game/shoot/targets/PropTarget.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/shoot/targets/HumanTarget.h"
#include "game/shoot/targets/actions/TargetActionCodec.h"

namespace {
const bool propTargetRegistered = engine::ComponentRegistry::Register<PropTarget>("PropTarget", [](auto& type) {
    type.Field("eventStructs", &PropTarget::eventStructs)
        .Field("lineActions", &PropTarget::lineActions)
        .Field("onShootAction", &PropTarget::onShootAction)
        .Custom("propType", [](PropTarget& prop, const nlohmann::json& j, engine::LoadContext& ctx,
                               const std::string& field) {
            // An enum needs a custom reader; PropTypeCount is handed over with it and must grow
            // with the enum.
            prop.propType = TargetActionRegistry::ReadEnum<PropType>(j, ctx, field, PropTypeCount);
        });
});
}  // namespace

void PropTarget::AddListener() {}

void PropTarget::RemoveListener() {}

void PropTarget::OnShoot(engine::Collider* /*collider*/) { SetCurrentAction(onShootAction); }

void PropTarget::OnTriggerEnter(engine::Collider* other) {
    if (other == nullptr) {
        return;
    }
    // The lookup uses the base type, so enemies and bystanders both match; objects without a
    // HumanTarget are ignored.
    if (HumanTarget* person = other->GetGameObject()->GetComponent<HumanTarget>()) {
        person->OnCollisionOther(propType);
    }
}

void PropTarget::OwnActions() {
    BaseTarget::OwnActions();
    onShootAction = OwnCopy(onShootAction);
}
