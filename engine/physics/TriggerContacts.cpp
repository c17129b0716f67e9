#include "engine/physics/TriggerContacts.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Alive and in the collision world: an overlap with it can end by moving apart.
bool Present(const Handle<Collider>& collider) {
    const Collider* c = collider.Get();
    return c != nullptr && c->Body().InWorld();
}

// Active in the hierarchy and neither it nor a parent being destroyed.
bool Running(const GameObject* object) {
    for (; object != nullptr; object = object->Parent()) {
        if (!object->ActiveSelf() || object->IsDestroying()) {
            return false;
        }
    }
    return true;
}

}  // namespace

void TriggerContacts::Step(PhysicsWorld& world) {
    if (contacts_.empty() && !world.AnyTrigger()) {
        return;
    }
    world.Sync();
    const auto overlaps = world.TriggerOverlaps();

    // Both lists are sorted by id pair: walk them side by side.
    std::vector<Contact> next;
    next.reserve(overlaps.size());
    std::vector<Call> exits;
    std::vector<Call> enters;
    std::vector<Call> stays;
    const auto both = [](std::vector<Call>& calls, const Contact& c, Kind kind) {
        calls.push_back({kind, c.a, c.b});
        calls.push_back({kind, c.b, c.a});
    };
    size_t old = 0;
    size_t now = 0;
    while (old < contacts_.size() || now < overlaps.size()) {
        const bool haveOld = old < contacts_.size();
        const bool haveNow = now < overlaps.size();
        Contact current;
        if (haveNow) {
            current = {overlaps[now].first->InstanceId(), overlaps[now].second->InstanceId(), overlaps[now].first,
                       overlaps[now].second};
        }
        const auto key = [](const Contact& c) { return std::pair(c.idA, c.idB); };
        if (haveOld && (!haveNow || key(contacts_[old]) < key(current))) {
            // Ended. Only colliders still in the world moved apart; the others went away.
            const Contact& ended = contacts_[old];
            if (Present(ended.a) && Present(ended.b)) {
                both(exits, ended, Kind::Exit);
            }
            ++old;
        } else if (haveOld && key(contacts_[old]) == key(current)) {
            both(stays, current, Kind::Stay);
            next.push_back(current);
            ++old;
            ++now;
        } else {
            both(enters, current, Kind::Enter);
            next.push_back(current);
            ++now;
        }
    }
    contacts_ = std::move(next);

    // The hooks may move, switch off or destroy anything: every call checks its handles.
    for (const auto* calls : {&exits, &enters, &stays}) {
        for (const Call& call : *calls) {
            Deliver(call);
        }
    }
}

void TriggerContacts::Deliver(const Call& call) {
    Collider* self = call.self.Get();
    if (self == nullptr || call.other.Get() == nullptr || !Running(self->GetGameObject())) {
        return;
    }
    std::vector<Handle<Component>> receivers;
    for (const auto& component : self->GetGameObject()->Components()) {
        receivers.emplace_back(component.get());
    }
    for (const Handle<Component>& receiver : receivers) {
        Component* c = receiver.Get();
        Collider* other = call.other.Get();
        if (c == nullptr || other == nullptr) {
            continue;
        }
        switch (call.kind) {
            case Kind::Enter:
                c->OnTriggerEnter(other);
                break;
            case Kind::Stay:
                c->OnTriggerStay(other);
                break;
            case Kind::Exit:
                c->OnTriggerExit(other);
                break;
        }
    }
}

}  // namespace engine
