#pragma once
// A weak reference to a scene object or component. It answers whether its target is still
// alive; a destroyed target reads as none (a null pointer).
#include <memory>

#include "engine/core/Object.h"

namespace engine {

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    // Points at target (which may be null).
    Handle(T* target) : ptr_(target) {
        if (target != nullptr) {
            life_ = static_cast<const Object*>(target)->Life();
        }
    }
    template <typename U>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    // The target, or null when there is none or it has been destroyed.
    T* Get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
