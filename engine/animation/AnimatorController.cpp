/*
 * Turns a controller's parsed JSON into parameters, states and transitions, rejecting the file at
 * its first problem with an error that names the field. Names are resolved to indexes as the file
 * is read, so parameters and states are filled in before the default state and the transitions
 * that refer to them. The small readers at the top check a value before converting it, and each
 * failure ends the load, so later lines rely on the checks above them. A clip is loaded along with
 * the state that plays it, so a finished controller has its clips at hand.
 */
#include "engine/animation/AnimatorController.h"

#include <set>

#include "engine/resources/DataAssets.h"
#include "engine/resources/JsonNumber.h"
#include "engine/resources/Resources.h"
#include "engine/scene/LoadContext.h"

namespace engine {

namespace {

constexpr const char* kAny = "Any";

// Catches misspelled optional fields, which would otherwise be skipped and leave the default in
// force: "sped" on a state would play it at speed 1 with no message.
void CheckKeys(const nlohmann::json& j, const std::set<std::string>& allowed, LoadContext& ctx, const std::string& field,
               const char* what) {
    for (const auto& [key, value] : j.items()) {
        if (allowed.count(key) == 0) {
            ctx.Fail(field + "." + key, std::string("unknown ") + what + " field");
        }
    }
}

float ReadNumber(const nlohmann::json& j, LoadContext& ctx, const std::string& field, float minimum, const char* what) {
    // FitsReal must come first, as the library's get throws its own error, without the field's
    // name, on a value that is not a number. The minimum itself is accepted, and the comparison is
    // made in double, so a tiny negative such as -1e-50 is refused before narrowing could round it
    // to zero.
    if (!FitsReal<float>(j) || j.get<double>() < minimum) {
        ctx.Fail(field, std::string("expected ") + what);
    }
    return j.get<float>();
}

std::string ReadName(const nlohmann::json& j, LoadContext& ctx, const std::string& field) {
    if (!j.is_string() || j.get<std::string>().empty()) {
        ctx.Fail(field, "expected a name");
    }
    return j.get<std::string>();
}

}  // namespace

// The index is the position in parameters_, which follows the JSON library's key order (sorted by
// name), not the order written in the file.
int AnimatorController::FindParameter(const std::string& name) const {
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::FindState(const std::string& name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Works on a local controller that is returned only once everything has passed, so a failed load
// leaves no half-built one behind.
AnimatorController AnimatorController::FromJson(const nlohmann::json& json, const std::string& file) {
    LoadContext ctx;
    ctx.file = file;
    AnimatorController c;
    if (!json.is_object()) {
        ctx.Fail("", "expected an object with \"parameters\", \"states\" and \"transitions\"");
    }
    CheckKeys(json, {"parameters", "states", "transitions", "defaultState"}, ctx, "", "controller");

    if (json.contains("parameters")) {
        const auto& params = json.at("parameters");
        if (!params.is_object()) {
            ctx.Fail("parameters", "expected an object of names and kinds (\"bool\" or \"trigger\")");
        }
        for (const auto& [name, kind] : params.items()) {
            Parameter p;
            p.name = name;
            // Comparing a JSON value of another type with a string is simply false, so a number or
            // null here ends in the same failure as an unknown word.
            if (kind == "bool") {
                p.kind = ParameterKind::Bool;
            } else if (kind == "trigger") {
                p.kind = ParameterKind::Trigger;
            } else {
                ctx.Fail("parameters." + name, "expected \"bool\" or \"trigger\"");
            }
            c.parameters_.push_back(p);
        }
    }

    if (!json.contains("states") || !json.at("states").is_array() || json.at("states").empty()) {
        ctx.Fail("states", "expected a list of at least one state");
    }
    const auto& states = json.at("states");
    for (size_t i = 0; i < states.size(); ++i) {
        const std::string field = "states[" + std::to_string(i) + "]";
        const auto& s = states[i];
        if (!s.is_object()) {
            ctx.Fail(field, "expected an object with \"name\" and \"clip\"");
        }
        CheckKeys(s, {"name", "clip", "speed", "hold"}, ctx, field, "state");
        if (!s.contains("name")) {
            ctx.Fail(field + ".name", "a state needs a name");
        }
        State state;
        state.name = ReadName(s.at("name"), ctx, field + ".name");
        // A transition's "from" reads this word as the wildcard, so a state of that name could
        // never be left by a transition of its own.
        if (state.name == kAny) {
            ctx.Fail(field + ".name", "\"Any\" stands for every state and cannot name one");
        }
        // Runs before the state is added, so it cannot match itself. Unique names keep every later
        // lookup by name unambiguous.
        if (c.FindState(state.name) >= 0) {
            ctx.Fail(field + ".name", "a second state named '" + state.name + "'");
        }
        if (!s.contains("clip") || !s.at("clip").is_string() || s.at("clip").get<std::string>().empty()) {
            ctx.Fail(field + ".clip", "expected a clip's resource path");
        }
        state.clipPath = s.at("clip").get<std::string>();
        // Checked before loading so that a missing clip is reported against this state's field in
        // the controller file.
        if (!Resources::Exists(state.clipPath)) {
            ctx.Fail(field + ".clip", "no clip '" + Resources::DisplayName(state.clipPath) + "'");
        }
        state.clip = DataAssets::Load<AnimationClip>(state.clipPath);
        if (s.contains("speed")) {
            state.speed = ReadNumber(s.at("speed"), ctx, field + ".speed", 0.0f, "a speed of 0 or more");
        }
        if (s.contains("hold")) {
            if (!s.at("hold").is_number_integer()) {
                ctx.Fail(field + ".hold", "expected a whole number (a transition priority)");
            }
            state.hold = s.at("hold").get<int>();
        }
        c.states_.push_back(std::move(state));
    }

    // Without this field the index stays 0, the first state listed, which exists because an empty
    // list was refused above.
    if (json.contains("defaultState")) {
        const std::string name = ReadName(json.at("defaultState"), ctx, "defaultState");
        c.defaultState_ = c.FindState(name);
        if (c.defaultState_ < 0) {
            ctx.Fail("defaultState", "unknown state '" + name + "'");
        }
    }

    if (json.contains("transitions")) {
        const auto& transitions = json.at("transitions");
        if (!transitions.is_array()) {
            ctx.Fail("transitions", "expected a list of transitions");
        }
        for (size_t i = 0; i < transitions.size(); ++i) {
            const std::string field = "transitions[" + std::to_string(i) + "]";
            const auto& t = transitions[i];
            if (!t.is_object()) {
                ctx.Fail(field, "expected an object with \"from\" and \"to\"");
            }
            CheckKeys(t, {"from", "to", "conditions", "exitTime", "fade", "priority"}, ctx, field, "transition");
            Transition tr;
            if (!t.contains("from") || !t.contains("to")) {
                ctx.Fail(field + (t.contains("from") ? ".to" : ".from"), "a transition needs \"from\" and \"to\"");
            }
            const std::string from = ReadName(t.at("from"), ctx, field + ".from");
            // kAnyState and a failed lookup are both -1, so the check that follows must also
            // compare the name; testing the index alone would refuse every "Any" transition.
            tr.from = from == kAny ? kAnyState : c.FindState(from);
            if (from != kAny && tr.from < 0) {
                ctx.Fail(field + ".from", "unknown state '" + from + "'");
            }
            const std::string to = ReadName(t.at("to"), ctx, field + ".to");
            // "Any" is no state's name, so using it as a target fails here as unknown.
            tr.to = c.FindState(to);
            if (tr.to < 0) {
                ctx.Fail(field + ".to", "unknown state '" + to + "'");
            }
            if (t.contains("conditions")) {
                const auto& conditions = t.at("conditions");
                if (!conditions.is_object()) {
                    ctx.Fail(field + ".conditions", "expected an object of parameter names and values");
                }
                for (const auto& [name, value] : conditions.items()) {
                    const std::string where = field + ".conditions." + name;
                    Condition condition;
                    condition.parameter = c.FindParameter(name);
                    if (condition.parameter < 0) {
                        ctx.Fail(where, "unknown parameter '" + name + "'");
                    }
                    // The index is known not to be negative here, which makes the cast valid. For
                    // a trigger, condition.value keeps its default of true, meaning raised.
                    if (c.parameters_[static_cast<size_t>(condition.parameter)].kind == ParameterKind::Bool) {
                        if (!value.is_boolean()) {
                            ctx.Fail(where, "a bool parameter is tested for true or false");
                        }
                        condition.value = value.get<bool>();
                    } else if (value != "set") {
                        ctx.Fail(where, "a trigger is tested for \"set\"");
                    }
                    tr.conditions.push_back(condition);
                }
            }
            if (t.contains("exitTime")) {
                if (tr.from == kAnyState) {
                    ctx.Fail(field + ".exitTime", "an exit time needs a named \"from\" state");
                }
                // The minimum of 0 keeps authored values apart from the default of -1, which means
                // no exit time.
                tr.exitTime = ReadNumber(t.at("exitTime"), ctx, field + ".exitTime", 0.0f, "an exit time of 0 or more");
            }
            // With neither, nothing would hold the transition back and the state would be left as
            // soon as it was entered. An empty "conditions" object counts as none, while an
            // exitTime of 0 is enough to pass.
            if (tr.from != kAnyState && tr.conditions.empty() && tr.exitTime < 0.0f) {
                ctx.Fail(field, "a transition from a state needs conditions or an exit time");
            }
            if (t.contains("fade")) {
                tr.fade = ReadNumber(t.at("fade"), ctx, field + ".fade", 0.0f, "a fade in seconds, 0 or more");
            }
            if (t.contains("priority")) {
                if (!t.at("priority").is_number_integer()) {
                    ctx.Fail(field + ".priority", "expected a whole number");
                }
                tr.priority = t.at("priority").get<int>();
            }
            // Appending keeps the order of the file, which decides between transitions that are
            // otherwise equal.
            c.transitions_.push_back(std::move(tr));
        }
    }
    return c;
}

}  // namespace engine
