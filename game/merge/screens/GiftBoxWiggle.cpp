/*
 * Computes a decaying rocking motion for the box and a steady bob for its children from one
 * running clock. OnEnable records where the children rest, Update writes each pose from those rest
 * values instead of adding to the last frame, and OnDisable writes them back, so offsets do not
 * build up.
 */
#include "game/merge/screens/GiftBoxWiggle.h"

#include <cmath>
#include <numbers>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace {
const bool giftBoxWiggleRegistered = engine::ComponentRegistry::Register<GiftBoxWiggle>("GiftBoxWiggle", [](auto& type) {
    type.Field("angle", &GiftBoxWiggle::angle)
        .Field("burstTime", &GiftBoxWiggle::burstTime)
        .Field("cycleTime", &GiftBoxWiggle::cycleTime)
        .Field("bobHeight", &GiftBoxWiggle::bobHeight)
        .Field("bobRate", &GiftBoxWiggle::bobRate);
});

constexpr float kWiggleTwoPi = 2.0f * std::numbers::pi_v<float>;
// Swings per second inside a burst.
constexpr float kSwingRate = 3.0f;

engine::RectTransform* ChildRect(engine::Transform* parent, int index) {
    return dynamic_cast<engine::RectTransform*>(parent->GetChild(index));
}
}  // namespace

void GiftBoxWiggle::OnEnable() {
    time_ = 0.0f;
    childRest_.clear();
    engine::Transform* box = GetTransform();
    for (int i = 0; i < box->ChildCount(); ++i) {
        const engine::RectTransform* child = ChildRect(box, i);
        // A child without a RectTransform still gets an entry, which keeps the list's indices
        // equal to the child indices.
        childRest_.push_back(child ? child->AnchoredPosition() : glm::vec2(0.0f));
    }
}

void GiftBoxWiggle::Update() {
    time_ += engine::Time::DeltaTime();
    // A cycle length of 0 or less skips fmod and leaves a single burst after enabling.
    const float cycle = cycleTime > 0.0f ? std::fmod(time_, cycleTime) : time_;
    float tilt = 0.0f;
    // With the defaults, 1/12 s into the burst the sine peaks at 1 and the fade is about 0.9, so
    // the tilt is about 12.5 degrees. The fade reaches 0 at burstTime, so the box comes to rest
    // without a jump.
    if (cycle < burstTime && burstTime > 0.0f) {
        // The swings die down toward the end of the burst.
        tilt = angle * std::sin(kWiggleTwoPi * kSwingRate * cycle) * (1.0f - cycle / burstTime);
    }
    engine::Transform* box = GetTransform();
    box->SetLocalEulerAngles({0.0f, 0.0f, tilt});
    // Uses the running time, not the cycle, so the bob does not jump when a new cycle starts.
    const float bob = bobHeight * std::sin(kWiggleTwoPi * bobRate * time_);
    for (int i = 0; i < box->ChildCount() && i < static_cast<int>(childRest_.size()); ++i) {
        if (engine::RectTransform* child = ChildRect(box, i)) {
            child->SetAnchoredPosition(childRest_[static_cast<size_t>(i)] + glm::vec2(0.0f, bob));
        }
    }
}

void GiftBoxWiggle::OnDisable() {
    engine::Transform* box = GetTransform();
    box->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    for (int i = 0; i < box->ChildCount() && i < static_cast<int>(childRest_.size()); ++i) {
        if (engine::RectTransform* child = ChildRect(box, i)) {
            child->SetAnchoredPosition(childRest_[static_cast<size_t>(i)]);
        }
    }
}
