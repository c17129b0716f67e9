#pragma once
// The one collision world behind every collider: Bullet's collision world (broadphase, filter
// masks, contact pairs), the list of colliders, and the queries on them. Colliders join when
// they are made and leave when they go; whether one is in Bullet's world at a moment is its
// body's business, settled by Sync before every query and fixed step. Sync touches only the
// colliders marked since the last one: the world watches the transforms of collider objects
// and hears of every move (of the object or a parent), change of parent, activation, layer,
// enabled flag and destruction, and the colliders mark themselves when their shape, centre or
// trigger flag change. A query over a scene where nothing moved syncs nothing, and one after a
// frame of motion syncs just the colliders that moved. Contact pairs are kept
// only where at least one side is a trigger, so solid scenery costs nothing per step, and a
// pair is tested again only when one of its colliders moved since the last step. Ray
// casts use Bullet's broadphase (with each collider's layer bit as its filter group) to find
// the candidates and an exact primitive test for the hit itself, since Bullet's approximate
// convex casts are off by up to a centimetre and miss thin boxes. The world is made on first
// use and lives for the whole process, so colliders torn down at exit still find it.
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerContacts.h"
#include "engine/core/Ray.h"

class btCollisionWorld;

namespace engine {

class Collider;
class Transform;

class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // A collider joins (made) or leaves (going: it also leaves Bullet's world).
    void Add(Collider* collider);
    void Remove(Collider* collider);

    // Brings the marked colliders' Bullet objects up to date with their objects.
    void Sync();
    // Brings every collider up to date, marked or not.
    void SyncAll();
    // Brings one collider up to date; returns whether it takes part.
    bool SyncOne(const Collider& collider);
    // Marks a collider for the next sync (its object moved or its shape changed).
    void MarkDirty(Collider& collider);
    // How many colliders the last sync brought up to date, and how many wait for the next.
    int LastSyncCount() const { return lastSyncCount_; }
    int DirtyCount() const { return static_cast<int>(dirty_.size()); }
    // A collider's trigger flag changed (keeps the count of triggers).
    void TriggerFlagChanged(bool nowTrigger);

    // A ray with a finite origin, a usable direction and a positive reach.
    static bool ValidRay(const Ray& ray, float maxDistance);
    // The hits of a ray on colliders in layerMask, nearest first; only the nearest when
    // nearestOnly. Syncs first.
    std::vector<RaycastHit> CastRay(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers,
                                    bool nearestOnly);

    // True when any collider (taking part or not) is a trigger.
    bool AnyTrigger() const;
    // The pairs of colliders that overlap now, where at least one is a trigger; each pair in
    // instance-id order and the list sorted, for a deterministic order of callbacks. Expects
    // a Sync just before.
    std::vector<std::pair<Collider*, Collider*>> TriggerOverlaps();
    // One fixed step of trigger contacts (the frame loop calls it after each FixedUpdate).
    void StepContacts();
    // The number of the coming contact dispatch; syncs mark what they change with it.
    int Stamp() const { return stamp_; }

private:
    PhysicsWorld();
    ~PhysicsWorld();

    struct Bullet;
    // The transform listener: marks the colliders of a watched object.
    static void OnWatchedChange(Transform& transform);
    void Sync(Collider& collider);

    std::unique_ptr<Bullet> bullet_;
    std::vector<Collider*> colliders_;
    std::vector<Collider*> dirty_;
    int lastSyncCount_ = 0;
    int triggers_ = 0;
    TriggerContacts contacts_;
    int stamp_ = 1;
};

}  // namespace engine
