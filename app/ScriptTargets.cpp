/*
 * Turns the text a script writes for an object into the object itself, and an object into a point
 * on the render. Parse splits the text into names and a match number; Resolve then walks each root
 * depth first and counts matches down to the wanted one. Nothing is kept between calls, so a
 * lookup sees the scene as it stands.
 */
#include "app/ScriptTargets.h"

#include <functional>
#include <vector>

#include "app/MissionProbes.h"
#include "app/ScriptProbes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

struct TargetPattern {
    std::vector<std::string> path;  // outermost first, the wanted object's name last
    int index = 1;
    bool valid = true;
};

// "Street/Enemy#2" gives the path {Street, Enemy} and index 2; without a "#" the index stays 1.
TargetPattern Parse(const std::string& target) {
    TargetPattern pattern;
    size_t start = 0;
    while (true) {
        const size_t slash = target.find('/', start);
        pattern.path.push_back(target.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    std::string& last = pattern.path.back();
    // Only the last element is searched, from its right end, so in "A#1/B" the "#1" stays part of
    // the outer name.
    if (const size_t hash = last.rfind('#'); hash != std::string::npos) {
        const std::string number = last.substr(hash + 1);
        last = last.substr(0, hash);
        // Six digits at most keep std::stoi within int, so it cannot throw; "#0" gets past here
        // and fails the range check below.
        if (number.empty() || number.size() > 6 || number.find_first_not_of("0123456789") != std::string::npos) {
            pattern.valid = false;
        } else {
            pattern.index = std::stoi(number);
            pattern.valid = pattern.index >= 1;
        }
    }
    for (const auto& part : pattern.path) {
        if (part.empty()) {
            pattern.valid = false;
        }
    }
    return pattern;
}

// True when the object's ancestors hold the path's outer names in order (any depth between).
bool AncestorsMatch(const engine::GameObject* object, const std::vector<std::string>& path) {
    // Starts at the name just before the last; a bare name gives -1 and matches at once. Taking
    // the nearest ancestor that fits leaves the most ancestors for the names further out.
    int wanted = static_cast<int>(path.size()) - 2;
    for (const engine::GameObject* a = object->Parent(); a != nullptr && wanted >= 0; a = a->Parent()) {
        if (a->Name() == path[static_cast<size_t>(wanted)]) {
            --wanted;
        }
    }
    return wanted < 0;
}

}  // namespace

bool ScriptTargets::WellFormed(const std::string& target) { return !target.empty() && Parse(target).valid; }

engine::GameObject* ScriptTargets::Resolve(const std::string& target, bool activeOnly) {
    const TargetPattern pattern = Parse(target);
    if (!pattern.valid) {
        return nullptr;
    }
    int remaining = pattern.index;
    engine::GameObject* found = nullptr;
    std::function<bool(engine::GameObject*)> visit = [&](engine::GameObject* o) {
        // Only the object's own flag needs testing, because an inactive parent's children are
        // never visited.
        if (activeOnly && !o->ActiveSelf()) {
            return true;
        }
        // The countdown comes last so that only full matches use it up: for "#2" it goes 2 to 1
        // and carries on, then 1 to 0 and stops.
        if (o->Name() == pattern.path.back() && AncestorsMatch(o, pattern.path) && --remaining == 0) {
            found = o;
            return false;
        }
        for (size_t i = 0; i < o->Children().size(); ++i) {
            if (!visit(o->Children()[i].get())) {
                return false;
            }
        }
        return true;
    };
    engine::World::Get().ForEachRoot([&](engine::GameObject* root) { return visit(root); });
    return found;
}

bool ScriptTargets::ScreenPointOf(engine::GameObject* object, glm::vec2& point) {
    return ScriptProbes::ScreenPoint(object, point) || MissionProbes::ProjectObject(object, point);
}
