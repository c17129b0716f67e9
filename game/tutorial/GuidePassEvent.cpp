#include "game/tutorial/GuidePassEvent.h"

#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace {
const bool guidePassEventRegistered = engine::ComponentRegistry::Register<GuidePassEvent>("GuidePassEvent");

// True while an event is being passed on, so a second pass-through widget beneath does not pass
// it on again (two of them would hand the event back and forth for ever).
bool passing = false;
}  // namespace

void GuidePassEvent::OnPointerDown(engine::PointerEventData& eventData) {
    PassEvent(eventData, engine::HandlerKind::PointerDown, false);
}

void GuidePassEvent::OnPointerUp(engine::PointerEventData& eventData) {
    PassEvent(eventData, engine::HandlerKind::PointerUp, false);
}

void GuidePassEvent::OnPointerClick(engine::PointerEventData& eventData) {
    PassEvent(eventData, engine::HandlerKind::Submit, true);
}

void GuidePassEvent::PassEvent(engine::PointerEventData& eventData, engine::HandlerKind first, bool alsoClick) {
    if (passing) {
        return;
    }
    struct Passing {
        Passing() { passing = true; }
        ~Passing() { passing = false; }
    } guard;
    std::vector<engine::RaycastResult> results;
    engine::EventSystem::RaycastAll(eventData, results);
    const engine::GameObject* current = eventData.pointerCurrentRaycast.gameObject.Get();
    for (const engine::RaycastResult& hit : results) {
        engine::GameObject* object = hit.gameObject.Get();
        if (object == nullptr || object == current || object == GetGameObject()) {
            continue;
        }
        engine::ExecuteEvents::Execute(object, eventData, first);
        if (alsoClick) {
            engine::ExecuteEvents::Execute(object, eventData, engine::HandlerKind::PointerClick);
        }
    }
}
