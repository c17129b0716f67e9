#pragma once
// The state machine an animator plays, authored as JSON and shared read-only by every
// animator that uses it (each animator keeps its own playing state). It names the parameters
// (bools and triggers), the states (each plays a clip at a speed) and the transitions between
// them:
//
//     { "parameters": { "Walk": "bool", "Death": "bool", "Call": "trigger" },
//       "defaultState": "Idle",
//       "states": [ { "name": "Idle", "clip": "Animation/Person/Idle" },
//                   { "name": "Walk", "clip": "Animation/Person/Walk", "speed": 1.0 },
//                   { "name": "Call", "clip": "Animation/Person/Call", "hold": 30 } ],
//       "transitions": [
//         { "from": "Any", "to": "Death", "conditions": { "Death": true }, "priority": 100, "fade": 0.2 },
//         { "from": "Any", "to": "Call", "conditions": { "Call": "set" }, "priority": 30 },
//         { "from": "Call", "to": "Idle", "exitTime": 1.0, "fade": 0.3 } ] }
//
// Conditions test a bool for true or false, or a trigger for "set"; all of a transition's
// conditions must hold. "exitTime" (from a named state only) also waits until the state has
// played that many lengths of its clip. "fade" is the cross-fade in seconds (default 0.25).
//
// How an animator picks a transition each step: among the transitions from "Any" whose
// conditions hold, the one of highest "priority" wins (default 0); between equal priorities
// the one whose parameters were set most recently wins (so the latest action decides), then
// the one written first. When the winner leads to the state already playing, nothing changes.
// A state's "hold" keeps "Any" transitions of lower priority waiting until the state has
// played its clip once through (a phone call finishes before the walk resumes). When no "Any"
// transition fires, the playing state's own transitions are tried in file order.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"

namespace engine {

class AnimatorController {
public:
    // The "from" of transitions that leave any state.
    static constexpr int kAnyState = -1;

    enum class ParameterKind { Bool, Trigger };

    struct Parameter {
        std::string name;
        ParameterKind kind = ParameterKind::Bool;
    };

    struct State {
        std::string name;
        std::string clipPath;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1.0f;
        int hold = 0;
    };

    // A bool parameter equal to value, or (value true) a trigger that is set.
    struct Condition {
        int parameter = 0;
        bool value = true;
    };

    struct Transition {
        int from = kAnyState;
        int to = 0;
        std::vector<Condition> conditions;
        float exitTime = -1.0f;  // below 0: none
        float fade = 0.25f;
        int priority = 0;
    };

    // Reads a controller file and loads its clips; throws AssetError naming the file and the
    // field (the clip's own file for a malformed clip).
    static AnimatorController FromJson(const nlohmann::json& json, const std::string& file);

    const std::vector<Parameter>& Parameters() const { return parameters_; }
    const std::vector<State>& States() const { return states_; }
    const std::vector<Transition>& Transitions() const { return transitions_; }
    int DefaultState() const { return defaultState_; }
    // The index of a parameter or state by name, or -1.
    int FindParameter(const std::string& name) const;
    int FindState(const std::string& name) const;

private:
    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    int defaultState_ = 0;
};

}  // namespace engine
