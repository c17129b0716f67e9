/*
 * Finds and runs the UI event handlers on game objects. GetEventHandler climbs from an object to
 * the nearest one that CanHandle accepts, Execute calls the matching components on one object, and
 * ExecuteHierarchy joins the two. Handles, which tests a component's role bits, and Receives,
 * which tests that it is alive and active, decide in both the search and the dispatch, so the two
 * agree on who qualifies.
 */
#include "engine/ui/ExecuteEvents.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/ComponentKind.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/ISubmitHandler.h"

namespace engine {

namespace {

bool Handles(Component* c, HandlerKind kind) {
    unsigned role = 0;
    switch (kind) {
        case HandlerKind::PointerDown:
            role = ComponentKind::kPointerDown;
            break;
        case HandlerKind::PointerUp:
            role = ComponentKind::kPointerUp;
            break;
        case HandlerKind::PointerClick:
            role = ComponentKind::kPointerClick;
            break;
        case HandlerKind::Submit:
            role = ComponentKind::kSubmit;
            break;
        // One interface carries the three drag events, so a component that takes one takes them
        // all.
        case HandlerKind::BeginDrag:
        case HandlerKind::Drag:
        case HandlerKind::EndDrag:
            role = ComponentKind::kDrag;
            break;
    }
    return (ComponentKind::Of(*c) & role) != 0;
}

// The cast results are used unchecked, so callers must have passed the component through Handles
// with the same kind. A new kind needs matching cases in both functions.
void Call(Component* c, PointerEventData& data, HandlerKind kind) {
    switch (kind) {
        case HandlerKind::PointerDown:
            dynamic_cast<IPointerDownHandler*>(c)->OnPointerDown(data);
            break;
        case HandlerKind::PointerUp:
            dynamic_cast<IPointerUpHandler*>(c)->OnPointerUp(data);
            break;
        case HandlerKind::PointerClick:
            dynamic_cast<IPointerClickHandler*>(c)->OnPointerClick(data);
            break;
        case HandlerKind::Submit:
            dynamic_cast<ISubmitHandler*>(c)->OnSubmit(data);
            break;
        case HandlerKind::BeginDrag:
            dynamic_cast<IDragHandler*>(c)->OnBeginDrag(data);
            break;
        case HandlerKind::Drag:
            dynamic_cast<IDragHandler*>(c)->OnDrag(data);
            break;
        case HandlerKind::EndDrag:
            dynamic_cast<IDragHandler*>(c)->OnEndDrag(data);
            break;
    }
}

bool Receives(Component* c) { return c != nullptr && c->Alive() && c->IsActiveAndEnabled(); }

}  // namespace

bool ExecuteEvents::Execute(GameObject* target, PointerEventData& eventData, HandlerKind kind) {
    if (target == nullptr || !target->Alive() || target->IsDestroying()) {
        return false;
    }
    // Collected first: a handler may add or remove components.
    std::vector<Handle<Component>> handlers;
    for (const auto& c : target->Components()) {
        if (Receives(c.get()) && Handles(c.get(), kind)) {
            handlers.emplace_back(c.get());
        }
    }
    bool ran = false;
    for (const Handle<Component>& h : handlers) {
        // Checked again because an earlier handler may have disabled or destroyed this one. If the
        // first of two disables the second, just the first runs and the result is still true.
        // Components added meanwhile do not get this event.
        if (Component* c = h.Get(); Receives(c)) {
            Call(c, eventData, kind);
            ran = true;
        }
    }
    return ran;
}

GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* root, PointerEventData& eventData, HandlerKind kind) {
    GameObject* handler = GetEventHandler(root, kind);
    if (handler != nullptr) {
        Execute(handler, eventData, kind);
    }
    // Returns the object found, whether or not a handler actually ran on it.
    return handler;
}

GameObject* ExecuteEvents::GetEventHandler(GameObject* root, HandlerKind kind) {
    for (GameObject* o = root; o != nullptr; o = o->Parent()) {
        // Starts with root itself. An object whose handlers are disabled is passed over, so the
        // event can reach a parent.
        if (CanHandle(o, kind)) {
            return o;
        }
    }
    return nullptr;
}

bool ExecuteEvents::CanHandle(const GameObject* object, HandlerKind kind) {
    if (object == nullptr || object->IsDestroying()) {
        return false;
    }
    for (const auto& c : object->Components()) {
        if (Receives(c.get()) && Handles(c.get(), kind)) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
