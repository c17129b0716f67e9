#pragma once
// Plays a person's (or any rig's) animations: a controller asset of states, transitions on
// named parameters and cross-fades, and keyframe clips posing the joints under this object.
// Game code steers it only through its parameters: bools (SetBool) and triggers (SetTrigger,
// consumed by the first transition that uses them). A parameter the controller does not
// define is ignored, with one log line per name. Disabling the component freezes the pose
// where it is; enabling it again resumes from there.
#include <map>
#include <set>
#include <string>

#include "engine/scene/Component.h"

namespace engine {

class Animator : public Component {
public:
    const char* TypeName() const override { return "Animator"; }

    // Sets a bool parameter by name.
    void SetBool(const std::string& name, bool value);
    // The value of a bool parameter (false when unknown).
    bool GetBool(const std::string& name) const;
    // Raises a trigger parameter by name; it stays raised until a transition consumes it.
    void SetTrigger(const std::string& name);
    // Lowers a raised trigger.
    void ResetTrigger(const std::string& name);
    // True while a trigger is raised and not yet consumed.
    bool IsTriggerSet(const std::string& name) const;

protected:
    // True when the controller defines a parameter of this name; the base accepts every name.
    virtual bool HasParameter(const std::string& name) const;

private:
    // Logs an unknown parameter name once.
    bool Check(const std::string& name) const;

    std::map<std::string, bool> bools_;
    std::set<std::string> triggers_;
    mutable std::set<std::string> reported_;
};

}  // namespace engine
