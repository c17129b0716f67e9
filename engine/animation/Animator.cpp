/*
 * Plays an animator controller's states on the joints below a game object. LateUpdate hands the
 * frame time to Advance, which binds joints and enters the default state when needed, moves the
 * clocks, lets Evaluate start at most one transition and has ApplyPose write the result to the
 * transforms. Parameters live by name while there is no controller and in arrays parallel to the
 * controller's parameter list once there is one; SetController carries them across. Bind gives
 * each joint it finds a slot, and the pose buffers and per-state track maps share those slot
 * numbers. Loading only queues the joint and parameter checks, because they need the finished
 * object tree.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/resources/DataAssets.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

using Kind = AnimatorController::ParameterKind;

// The clip of the controller that animates a joint, for messages.
std::string ClipAnimating(const AnimatorController& controller, const std::string& joint) {
    // With several clips animating the joint, the first in state order is named.
    for (const auto& state : controller.States()) {
        for (const auto& track : state.clip->Tracks()) {
            if (track.joint == joint) {
                return Resources::DisplayName(state.clipPath);
            }
        }
    }
    return "";
}

// "controller": the controller's resource path. Once the whole tree exists (rigs built by
// generators included), every joint the clips animate must be there.
void ReadController(Animator& a, const nlohmann::json& j, LoadContext& ctx, const std::string& field) {
    if (!j.is_string() || j.get<std::string>().empty()) {
        ctx.Fail(field, "expected a controller's resource path");
    }
    const std::string path = j.get<std::string>();
    if (!Resources::Exists(path)) {
        ctx.Fail(field, "no controller '" + Resources::DisplayName(path) + "'");
    }
    a.SetController(path);
    LoadContext* context = &ctx;
    // The fixup holds the animator by reference and the context by pointer, so both must outlive
    // the load until it runs; field is copied.
    ctx.fixups.push_back([&a, context, field]() {
        // Bind lists a missing joint once however many clips use it, and JointCount counts
        // distinct names, so equal sizes mean that no joint was found.
        const auto missing = a.Bind();
        // None found at all: a generator builds the rig when it wakes; bind again then.
        if (missing.size() == a.JointCount()) {
            a.Unbind();
            return;
        }
        if (!missing.empty()) {
            context->Fail(field, "the clip '" + ClipAnimating(*a.Controller(), missing.front()) + "' animates the joint '" +
                                     missing.front() + "', which is not under this object");
        }
    });
}

// "parameters": values applied when the animator starts; the controller must define them.
void ReadParameters(Animator& a, const nlohmann::json& j, LoadContext& ctx, const std::string& field) {
    if (!j.is_object()) {
        ctx.Fail(field, "expected an object of parameter names and true or false");
    }
    std::map<std::string, bool> values;
    for (const auto& [name, value] : j.items()) {
        if (!value.is_boolean()) {
            ctx.Fail(field + "." + name, "expected true or false");
        }
        values[name] = value.get<bool>();
    }
    a.SetStartParameters(values);
    LoadContext* context = &ctx;
    // Waits for the fixups because "parameters" may be read before "controller". Without a
    // controller there is nothing to check the names against.
    ctx.fixups.push_back([&a, context, field]() {
        if (!a.Controller()) {
            return;
        }
        for (const auto& [name, value] : a.StartParameters()) {
            if (!a.HasParameter(name)) {
                context->Fail(field + "." + name, "the controller has no parameter '" + name + "'");
            }
        }
    });
}

const bool animatorRegistered = ComponentRegistry::Register<Animator>("Animator", [](auto& t) {
    t.Custom("controller", ReadController).Custom("parameters", ReadParameters).Setter("rigScale", &Animator::SetRigScale);
});

}  // namespace

// ---- Parameters ----

void Animator::ReportOnce(const std::string& key, const std::string& line) const {
    // insert reports true just the first time, so a key is logged once per animator, even if a
    // caller repeats the mistake every frame. Checked uses the parameter's name for both its
    // messages, so a name gets at most one of them.
    if (reported_.insert(key).second) {
        Log::Write(line);
    }
}

// Without a controller any name is accepted, so values can be set early and picked up when a
// controller arrives.
bool Animator::HasParameter(const std::string& name) const {
    return !controller_ || controller_->FindParameter(name) >= 0;
}

// Gives the parameter's index, or -1 after logging an unknown name or a wrong kind. Callers must
// deal with a missing controller first, since HasParameter answers true then and the lookup below
// needs one.
int Animator::Checked(const std::string& name, Kind kind) const {
    if (!HasParameter(name)) {
        ReportOnce(name, "Animator on " + Name() + " has no parameter " + name);
        return -1;
    }
    const int index = controller_->FindParameter(name);
    if (controller_->Parameters()[static_cast<size_t>(index)].kind != kind) {
        ReportOnce(name, "Animator on " + Name() + ": parameter " + name + " is not a " +
                             (kind == Kind::Bool ? "bool" : "trigger"));
        return -1;
    }
    return index;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (!controller_) {
        if (HasParameter(name)) {
            bools_[name] = value;
        }
        return;
    }
    const int index = Checked(name, Kind::Bool);
    if (index >= 0) {
        values_[static_cast<size_t>(index)] = value ? 1 : 0;
        // Just a true value gets a stamp, as Recency looks at conditions that want true. Setting a
        // bool that is already true makes it the newest again.
        if (value) {
            stamps_[static_cast<size_t>(index)] = ++clock_;
        }
    }
}

bool Animator::GetBool(const std::string& name) const {
    if (!controller_) {
        const auto it = bools_.find(name);
        return it != bools_.end() && it->second;
    }
    // An unknown name or a trigger reads as false here, without a log line, unlike in SetBool.
    const int index = controller_->FindParameter(name);
    return index >= 0 && controller_->Parameters()[static_cast<size_t>(index)].kind == Kind::Bool &&
           values_[static_cast<size_t>(index)] != 0;
}

void Animator::SetTrigger(const std::string& name) {
    if (!controller_) {
        if (HasParameter(name)) {
            triggers_.insert(name);
        }
        return;
    }
    const int index = Checked(name, Kind::Trigger);
    if (index >= 0) {
        // Stays set until a transition uses it or ResetTrigger clears it; setting it twice before
        // then still gives one firing.
        values_[static_cast<size_t>(index)] = 1;
        stamps_[static_cast<size_t>(index)] = ++clock_;
    }
}

void Animator::ResetTrigger(const std::string& name) {
    if (!controller_) {
        triggers_.erase(name);
        return;
    }
    const int index = controller_->FindParameter(name);
    if (index >= 0 && controller_->Parameters()[static_cast<size_t>(index)].kind == Kind::Trigger) {
        values_[static_cast<size_t>(index)] = 0;
    }
}

bool Animator::IsTriggerSet(const std::string& name) const {
    if (!controller_) {
        return triggers_.count(name) != 0;
    }
    const int index = controller_->FindParameter(name);
    return index >= 0 && controller_->Parameters()[static_cast<size_t>(index)].kind == Kind::Trigger &&
           values_[static_cast<size_t>(index)] != 0;
}

// Saves the current values under their names for the next controller. Names this controller does
// not define keep what was stored before.
void Animator::ValuesToNames() {
    if (!controller_) {
        return;
    }
    const auto& params = controller_->Parameters();
    for (size_t i = 0; i < params.size(); ++i) {
        if (params[i].kind == Kind::Bool) {
            bools_[params[i].name] = values_[i] != 0;
        } else if (values_[i] != 0) {
            triggers_.insert(params[i].name);
        } else {
            // A trigger already used must leave the set, or it would fire again under the next
            // controller.
            triggers_.erase(params[i].name);
        }
    }
}

// Needs a controller. Stamps restart at 0, so carried-over values tie in recency, but clock_ runs
// on and anything set later counts as newer.
void Animator::NamesToValues() {
    const auto& params = controller_->Parameters();
    values_.assign(params.size(), 0);
    stamps_.assign(params.size(), 0);
    for (size_t i = 0; i < params.size(); ++i) {
        if (params[i].kind == Kind::Bool) {
            const auto it = bools_.find(params[i].name);
            values_[i] = (it != bools_.end() && it->second) ? 1 : 0;
        } else {
            values_[i] = triggers_.count(params[i].name) != 0 ? 1 : 0;
        }
    }
}

// ---- Controller and joints ----

void Animator::SetController(const std::string& resourcePath) {
    SetController(DataAssets::Load<AnimatorController>(resourcePath));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Must come before controller_ changes, because the values are read through the old
    // controller's parameter list.
    ValuesToNames();
    controller_ = std::move(controller);
    // These resets make the next Advance bind again and enter the new default state, even when the
    // same controller is set again.
    bound_ = false;
    state_ = -1;
    fading_ = false;
    stepped_ = false;
    if (controller_) {
        NamesToValues();
    }
}

// Fills trackSlots_ with one list per state, parallel to its clip's tracks, holding slot numbers
// or -1. If state 0 animates Hips and Knee and state 1 just Knee, and both exist, the lists are
// [0, 1] and [1].
std::vector<std::string> Animator::Bind() {
    std::vector<std::string> missing;
    slots_.clear();
    trackSlots_.clear();
    bound_ = true;
    if (!controller_) {
        return missing;
    }
    std::map<std::string, int> slotOf;
    for (const auto& state : controller_->States()) {
        std::vector<int> map;
        for (const auto& track : state.clip->Tracks()) {
            auto it = slotOf.find(track.joint);
            if (it == slotOf.end()) {
                int slot = -1;
                if (GameObject* joint = GetGameObject()->FindDescendant(track.joint)) {
                    Transform* t = joint->GetTransform();
                    auto rest = rests_.find(track.joint);
                    // The rest pose is taken the first time a joint is found and kept through
                    // later binds; reading it again would take an animated pose for the rest.
                    if (rest == rests_.end()) {
                        rest = rests_.emplace(track.joint, JointPose{t->LocalPosition(), t->LocalRotation()}).first;
                    }
                    slot = static_cast<int>(slots_.size());
                    slots_.push_back({Handle<Transform>(t), rest->second});
                } else {
                    missing.push_back(track.joint);
                }
                // Missing joints are remembered too, with -1, so a second clip using one does not
                // list it twice.
                it = slotOf.emplace(track.joint, slot).first;
            }
            map.push_back(it->second);
        }
        trackSlots_.push_back(std::move(map));
    }
    // All three buffers are indexed by slot, so they need the same size before sampling or
    // blending.
    pose_.resize(slots_.size());
    for (size_t s = 0; s < slots_.size(); ++s) {
        pose_[s] = slots_[s].rest;
    }
    source_ = pose_;
    scratch_ = pose_;
    return missing;
}

size_t Animator::JointCount() const {
    std::set<std::string> names;
    if (controller_) {
        for (const auto& state : controller_->States()) {
            for (const auto& track : state.clip->Tracks()) {
                names.insert(track.joint);
            }
        }
    }
    return names.size();
}

void Animator::Unbind() {
    bound_ = false;
    slots_.clear();
    trackSlots_.clear();
}

// ---- Playing ----

std::string Animator::CurrentStateName() const {
    return (controller_ && state_ >= 0) ? controller_->States()[static_cast<size_t>(state_)].name : "";
}

float Animator::TransitionProgress() const {
    // fadeDuration_ is above 0 here, since Begin sets fading_ just for a positive fade.
    return fading_ ? std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f) : 1.0f;
}

float Animator::NormalizedTime() const {
    if (!controller_ || state_ < 0) {
        return 0.0f;
    }
    const auto& clip = *controller_->States()[static_cast<size_t>(state_)].clip;
    const float n = stateTime_ / clip.Length();
    // A looping clip keeps counting cycles, 2.5 after two and a half rounds, while a once clip
    // stops at 1.
    return clip.Loop() ? n : std::min(n, 1.0f);
}

void Animator::Enter() {
    state_ = controller_->DefaultState();
    stateTime_ = 0.0f;
    fading_ = false;
    stepped_ = false;
    // Applied on each entry, so these replace values set under the same names before the first
    // step.
    for (const auto& [name, value] : startParameters_) {
        const int index = controller_->FindParameter(name);
        // Triggers need their own setters; everything else, unknown names included, goes to
        // SetBool, which logs a mismatch.
        if (index >= 0 && controller_->Parameters()[static_cast<size_t>(index)].kind == Kind::Trigger) {
            if (value) {
                SetTrigger(name);
            } else {
                ResetTrigger(name);
            }
        } else {
            SetBool(name, value);
        }
    }
}

// A transition without conditions always holds, leaving just its exit time, if any, to delay it.
bool Animator::Holds(const AnimatorController::Transition& t) const {
    for (const auto& c : t.conditions) {
        if ((values_[static_cast<size_t>(c.parameter)] != 0) != c.value) {
            return false;
        }
    }
    return true;
}

// The newest stamp among the conditions that want true, or 0 if there are none.
unsigned long Animator::Recency(const AnimatorController::Transition& t) const {
    unsigned long latest = 0;
    for (const auto& c : t.conditions) {
        if (c.value) {
            latest = std::max(latest, stamps_[static_cast<size_t>(c.parameter)]);
        }
    }
    return latest;
}

void Animator::Evaluate(bool instant) {
    const auto& transitions = controller_->Transitions();
    const auto& state = controller_->States()[static_cast<size_t>(state_)];
    // A state with a hold resists weaker "Any" transitions until its clip has played through once.
    // With hold 2 and a clip of 0.8 seconds, priority 1 is refused at 0.5 and priority 2 gets
    // through; from 0.8 on both may.
    const bool holding = state.hold > 0 && stateTime_ < state.clip->Length();
    const AnimatorController::Transition* best = nullptr;
    unsigned long bestRecency = 0;
    for (const auto& t : transitions) {
        if (t.from != AnimatorController::kAnyState || (holding && t.priority < state.hold) || !Holds(t)) {
            continue;
        }
        const unsigned long recency = Recency(t);
        // Higher priority wins, then the more recently set parameter; on a full tie the earlier
        // transition in the list stays.
        if (best == nullptr || t.priority > best->priority || (t.priority == best->priority && recency > bestRecency)) {
            best = &t;
            bestRecency = recency;
        }
    }
    // A choice that leads to the current state does not restart it, and its triggers stay set.
    if (best != nullptr && best->to != state_) {
        Begin(*best, instant);
        return;
    }
    // The state's own transitions (also when the best "Any" choice is the state itself).
    const float normalized = stateTime_ / state.clip->Length();
    for (const auto& t : transitions) {
        // The first match in list order wins, whatever its priority, and hold does not apply. A
        // negative exit time means no waiting; 1.5 on a looping clip waits for one and a half
        // rounds.
        if (t.from == state_ && (t.exitTime < 0.0f || normalized >= t.exitTime) && Holds(t)) {
            Begin(t, instant);
            return;
        }
    }
}

void Animator::Begin(const AnimatorController::Transition& t, bool instant) {
    const auto& params = controller_->Parameters();
    // Uses up the triggers this transition asked for, so one firing drives one transition. Bools
    // keep their values.
    for (const auto& c : t.conditions) {
        if (params[static_cast<size_t>(c.parameter)].kind == Kind::Trigger) {
            values_[static_cast<size_t>(c.parameter)] = 0;
        }
    }
    const float fade = instant ? 0.0f : t.fade;
    if (fade > 0.0f) {
        if (fading_) {
            // Interrupting a cross-fade: fade on from the pose as it stands.
            source_ = pose_;
            // -1 tells ApplyPose to blend from the frozen source_ instead of sampling a state.
            sourceState_ = -1;
        } else {
            // The state being left keeps playing during the fade, so its number and time are saved
            // before both are overwritten below.
            sourceState_ = state_;
            sourceTime_ = stateTime_;
        }
        fading_ = true;
        fadeElapsed_ = 0.0f;
        fadeDuration_ = fade;
    } else {
        fading_ = false;
    }
    state_ = t.to;
    stateTime_ = 0.0f;
}

// pose must already hold the rest pose, as joints the clip does not animate are left untouched.
void Animator::SampleState(int state, float time, std::vector<JointPose>& pose) const {
    const auto& clip = *controller_->States()[static_cast<size_t>(state)].clip;
    const auto& slots = trackSlots_[static_cast<size_t>(state)];
    const auto& tracks = clip.Tracks();
    const float local = clip.LocalTime(time);
    for (size_t k = 0; k < tracks.size(); ++k) {
        const int slot = slots[k];
        if (slot < 0) {
            continue;
        }
        JointPose& p = pose[static_cast<size_t>(slot)];
        clip.Sample(k, local, p);
        // Rest positions come from the rig itself and already have its size, so just authored
        // positions are scaled: 0.95 at a rigScale_ of 0.5 becomes 0.475.
        if (!tracks[k].positions.empty()) {
            p.position *= rigScale_;
        }
    }
}

// Builds the current state's pose over the rest pose, blends it with the outgoing one while a fade
// runs, and writes the transforms last.
void Animator::ApplyPose() {
    for (size_t s = 0; s < slots_.size(); ++s) {
        pose_[s] = slots_[s].rest;
    }
    SampleState(state_, stateTime_, pose_);
    if (fading_) {
        const std::vector<JointPose>* from = &source_;
        if (sourceState_ >= 0) {
            for (size_t s = 0; s < slots_.size(); ++s) {
                scratch_[s] = slots_[s].rest;
            }
            SampleState(sourceState_, sourceTime_, scratch_);
            from = &scratch_;
        }
        const float w = TransitionProgress();
        for (size_t s = 0; s < slots_.size(); ++s) {
            pose_[s] = JointPose::Blend((*from)[s], pose_[s], w);
        }
    }
    for (size_t s = 0; s < slots_.size(); ++s) {
        // A slot whose handle gives no transform is skipped, and the other joints still move.
        if (Transform* joint = slots_[s].joint.Get()) {
            joint->SetLocalPosition(pose_[s].position);
            joint->SetLocalRotation(pose_[s].rotation);
        }
    }
}

void Animator::Advance(float seconds) {
    if (!controller_ || GetGameObject() == nullptr) {
        return;
    }
    if (!bound_) {
        for (const std::string& joint : Bind()) {
            ReportOnce("joint " + joint, "Animator on " + Name() + " finds no joint " + joint);
        }
    }
    if (state_ < 0) {
        Enter();
    }
    // The first step adds no time and lets Evaluate switch without a fade, so parameters set
    // beforehand choose the opening pose directly.
    const bool first = !stepped_;
    stepped_ = true;
    if (!first) {
        const auto& states = controller_->States();
        stateTime_ += seconds * states[static_cast<size_t>(state_)].speed;
        if (fading_) {
            // Fades run in plain seconds, while both clips advance at their own state's speed.
            fadeElapsed_ += seconds;
            if (sourceState_ >= 0) {
                sourceTime_ += seconds * states[static_cast<size_t>(sourceState_)].speed;
            }
            if (fadeElapsed_ >= fadeDuration_) {
                fading_ = false;
            }
        }
    }
    // Runs after the clocks, so exit times see this frame's time, and before ApplyPose, so a new
    // state takes effect in the same frame.
    Evaluate(first);
    ApplyPose();
}

void Animator::LateUpdate() { Advance(Time::DeltaTime()); }

}  // namespace engine
