#include "app/ScriptTargets.h"

#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

struct Spec {
    std::vector<std::string> path;  // outermost first, the wanted object's name last
    int index = 1;
    bool valid = true;
};

Spec Parse(const std::string& target) {
    Spec spec;
    size_t start = 0;
    while (true) {
        const size_t slash = target.find('/', start);
        spec.path.push_back(target.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    std::string& last = spec.path.back();
    if (const size_t hash = last.rfind('#'); hash != std::string::npos) {
        const std::string number = last.substr(hash + 1);
        last = last.substr(0, hash);
        if (number.empty() || number.size() > 6 || number.find_first_not_of("0123456789") != std::string::npos) {
            spec.valid = false;
        } else {
            spec.index = std::stoi(number);
            spec.valid = spec.index >= 1;
        }
    }
    for (const auto& part : spec.path) {
        if (part.empty()) {
            spec.valid = false;
        }
    }
    return spec;
}

// True when the object's ancestors hold the path's outer names in order (any depth between).
bool AncestorsMatch(const engine::GameObject* object, const std::vector<std::string>& path) {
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
    const Spec spec = Parse(target);
    if (!spec.valid) {
        return nullptr;
    }
    int remaining = spec.index;
    engine::GameObject* found = nullptr;
    std::function<bool(engine::GameObject*)> visit = [&](engine::GameObject* o) {
        if (activeOnly && !o->ActiveSelf()) {
            return true;
        }
        if (o->Name() == spec.path.back() && AncestorsMatch(o, spec.path) && --remaining == 0) {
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
