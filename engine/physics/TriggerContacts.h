#pragma once
// The trigger overlaps of the last fixed step and the callbacks that follow from comparing
// them with this step's: OnTriggerEnter on the first step of an overlap, OnTriggerStay on every
// later step while it lasts, OnTriggerExit on the step after it ends. Each call goes to every
// component of both objects, naming the other collider; a step delivers its exits, then its
// enters, then its stays. Overlaps are kept as weak handles between steps. A collider that is
// disabled, deactivated or destroyed mid-overlap drops its overlaps without OnTriggerExit (its
// components see nothing more), and the other side gets no exit either; when it takes part
// again and still overlaps, it enters anew.
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Collider;
class PhysicsWorld;

class TriggerContacts {
public:
    // Runs one fixed step: syncs the world, finds the overlaps and calls the hooks.
    void Step(PhysicsWorld& world);
    // The overlaps found by the last step.
    size_t Count() const { return contacts_.size(); }

private:
    struct Contact {
        unsigned long idA = 0;
        unsigned long idB = 0;
        Handle<Collider> a;
        Handle<Collider> b;
    };
    enum class Kind { Enter, Stay, Exit };
    struct Call {
        Kind kind;
        Handle<Collider> self;
        Handle<Collider> other;
    };

    static void Deliver(const Call& call);

    std::vector<Contact> contacts_;
};

}  // namespace engine
