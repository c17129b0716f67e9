#pragma once
// Plays a person's (or any rig's) animations: a controller asset of states, transitions on
// named parameters and cross-fades (AnimatorController), and keyframe clips posing the
// joints under this object, found by name when the animator binds. Game code steers it only
// through its parameters: bools (SetBool) and triggers (SetTrigger, consumed by the first
// transition that uses them). A parameter the controller does not define is ignored, with one
// log line per name. It steps once a frame, after the per-frame hooks and tweens, on scaled
// game time, so a time scale of 0 freezes it; headless runs animate the same way. Disabling
// the component freezes the pose where it is; enabling it again resumes from there. The very
// first step takes its transition at once (no cross-fade), so a person placed sitting starts
// sitting.
//
// Template fields: "controller" (resource path), "parameters" (values applied when it starts:
// { "SitPose": true, "Call": true }, true raising a trigger) and "rigScale" (position keys are
// multiplied by it, for a rig built larger or smaller than the clips' reference). A clip that
// animates a joint missing under the object fails the template's load, naming the field;
// when none of the joints exists yet (a rig generator that builds when it wakes), the animator
// binds at its first step instead and logs any joint still missing.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/JointPose.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {

class Transform;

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
    // True when the controller defines a parameter of this name (any name without a controller).
    virtual bool HasParameter(const std::string& name) const;

    // Plays the controller at a resource path; throws AssetError when it or one of its clips
    // is missing or malformed. Parameter values set so far are kept.
    void SetController(const std::string& resourcePath);
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

    // The factor applied to position keys (1 for a rig of the clips' reference size).
    float RigScale() const { return rigScale_; }
    void SetRigScale(float scale) { rigScale_ = scale; }
    // Parameter values applied when the animator enters its first state.
    void SetStartParameters(std::map<std::string, bool> values) { startParameters_ = std::move(values); }
    const std::map<std::string, bool>& StartParameters() const { return startParameters_; }

    // Finds the joints that the controller's clips animate under this object (by name, the
    // first match depth-first) and remembers their rest pose. Returns the names found
    // nowhere; the clips' keys for them are skipped.
    std::vector<std::string> Bind();
    // Forgets the joints found; the next step binds again.
    void Unbind();
    // How many joints the controller's clips animate.
    size_t JointCount() const;

    // The state playing (the one faded into during a cross-fade); "" before the first step.
    std::string CurrentStateName() const;
    // True while a cross-fade runs; how far it has come, from 0 to 1 (1 when none runs).
    bool IsInTransition() const { return fading_; }
    float TransitionProgress() const;
    // Clip seconds the current state has played (its speed applied), and the same in lengths
    // of its clip (1 when a once clip has reached its end).
    float StateTime() const { return stateTime_; }
    float NormalizedTime() const;

    // Moves the animation on by seconds of game time: takes a transition when one applies,
    // then blends the clips and poses the joints. The frame step calls it with the frame's
    // scaled time.
    void Advance(float seconds);

    void LateUpdate() override;

private:
    struct Slot {
        Handle<Transform> joint;
        JointPose rest;
    };

    // The parameter's index when it exists and is of the kind asked for; else logs once and
    // returns -1.
    int Checked(const std::string& name, AnimatorController::ParameterKind kind) const;
    // Logs a line once per key.
    void ReportOnce(const std::string& key, const std::string& line) const;
    // Copies parameter values between the by-name store and the controller's slots.
    void ValuesToNames();
    void NamesToValues();
    // Enters the default state and applies the start parameters.
    void Enter();
    bool Holds(const AnimatorController::Transition& t) const;
    unsigned long Recency(const AnimatorController::Transition& t) const;
    void Evaluate(bool instant);
    void Begin(const AnimatorController::Transition& t, bool instant);
    void SampleState(int state, float time, std::vector<JointPose>& pose) const;
    void ApplyPose();

    std::shared_ptr<const AnimatorController> controller_;
    // Without a controller, values are kept by name; with one, by parameter index.
    std::map<std::string, bool> bools_;
    std::set<std::string> triggers_;
    std::vector<char> values_;
    std::vector<unsigned long> stamps_;  // when each parameter was last set true or raised
    unsigned long clock_ = 0;
    mutable std::set<std::string> reported_;
    std::map<std::string, bool> startParameters_;
    float rigScale_ = 1.0f;

    bool bound_ = false;
    std::vector<Slot> slots_;
    std::map<std::string, JointPose> rests_;          // rest poses by joint name, kept across rebinds
    std::vector<std::vector<int>> trackSlots_;        // per state: each clip track's slot, or -1
    std::vector<JointPose> pose_;                     // the pose last written to the joints
    std::vector<JointPose> source_;                   // a cross-fade's frozen starting pose
    std::vector<JointPose> scratch_;

    int state_ = -1;
    float stateTime_ = 0.0f;
    bool stepped_ = false;
    bool fading_ = false;
    int sourceState_ = -1;  // the state faded out of (still playing), or -1 for source_
    float sourceTime_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    float fadeDuration_ = 0.0f;
};

}  // namespace engine
