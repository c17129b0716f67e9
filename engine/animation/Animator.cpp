#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

namespace {
const bool registered = ComponentRegistry::Register<Animator>("Animator");
}  // namespace

bool Animator::HasParameter(const std::string& /*name*/) const { return true; }

bool Animator::Check(const std::string& name) const {
    if (HasParameter(name)) {
        return true;
    }
    if (reported_.insert(name).second) {
        Log::Write("Animator on " + Name() + " has no parameter " + name);
    }
    return false;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (Check(name)) {
        bools_[name] = value;
    }
}

bool Animator::GetBool(const std::string& name) const {
    const auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetTrigger(const std::string& name) {
    if (Check(name)) {
        triggers_.insert(name);
    }
}

void Animator::ResetTrigger(const std::string& name) { triggers_.erase(name); }

bool Animator::IsTriggerSet(const std::string& name) const { return triggers_.count(name) != 0; }

}  // namespace engine
