#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <vector>

#include "engine/time/Time.h"

namespace engine {

namespace {

std::vector<std::shared_ptr<Tween>>& List() {
    static std::vector<std::shared_ptr<Tween>> list;
    return list;
}

// True while Update walks the list: removal then waits for the end of the walk.
bool g_updating = false;

void Sweep() {
    std::erase_if(List(), [](const std::shared_ptr<Tween>& tween) { return !tween->IsActive(); });
}

}  // namespace

TweenHandle TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (!tween) {
        return {};
    }
    List().push_back(tween);
    return TweenHandle(tween);
}

void TweenManager::Update() {
    if (g_updating) {
        return;  // called again from a callback
    }
    g_updating = true;
    const double scaled = Time::DeltaTime();
    const double unscaled = Time::UnscaledDeltaTime();
    auto& list = List();
    // Tweens added by callbacks land past count and wait for the next frame.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        // A local reference: a callback may kill this tween or every tween.
        const std::shared_ptr<Tween> tween = list[i];
        tween->Advance(tween->IgnoresTimeScale() ? unscaled : scaled);
    }
    g_updating = false;
    Sweep();
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (target == nullptr) {
        return 0;
    }
    std::vector<std::shared_ptr<Tween>> matching;
    for (const auto& tween : List()) {
        if (tween->IsActive() && tween->BelongsTo(target)) {
            matching.push_back(tween);
        }
    }
    // Completion callbacks may change the list, so the kills walk a copy.
    for (const auto& tween : matching) {
        tween->Kill(complete);
    }
    if (!g_updating) {
        Sweep();
    }
    return static_cast<int>(matching.size());
}

void TweenManager::KillAll() {
    for (const auto& tween : List()) {
        tween->Kill(false);
    }
    if (!g_updating) {
        List().clear();
    }
}

int TweenManager::ActiveCount() {
    const auto& list = List();
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& t) { return t->IsActive(); }));
}

}  // namespace engine
