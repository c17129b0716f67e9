#pragma once
// The base of everything that lives in a scene (objects and their components). It carries the
// name and a shared life token: weak handles look at the token to learn whether the object is
// still alive, so no code has to keep a raw pointer to something another owner may destroy.
#include <memory>
#include <string>

namespace engine {

// Shared between an object and the handles that point at it.
struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // A process-unique number, never reused.
    unsigned long InstanceId() const { return instanceId_; }
    // The token that handles share.
    const std::shared_ptr<LifeToken>& Life() const { return life_; }
    // False once the object has been destroyed (handles then read as none).
    bool Alive() const { return life_->alive; }

protected:
    // Marks the object dead for every handle; called by the owner when it really goes.
    void Kill() { life_->alive = false; }

private:
    std::shared_ptr<LifeToken> life_;
    unsigned long instanceId_;
};

}  // namespace engine
