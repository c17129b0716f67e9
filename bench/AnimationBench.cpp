// Cost of animating a mission's people: sixteen people from their templates, in a mix of
// states, changing activity every second so that cross-fades keep happening. One iteration
// is one frame: every animator picks its transitions, samples and blends its clips and
// writes its joints. A second benchmark runs whole headless frames of the same crowd, with
// the frame loop, the colliders that follow the joints and their contact checks.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/platform/FrameLoop.h"
#include "engine/resources/DataAssets.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace {

constexpr int kPeople = 16;
constexpr float kFrame = 1.0f / 30.0f;

const std::array<const char*, 9> kTemplates = {"Enemy",      "Bystander1", "Bystander2", "Bystander3", "Bystander4",
                                               "Bystander5", "Bystander6", "Police",     "Boss"};
// The activities people cycle through; each change starts a cross-fade.
const std::array<const char*, 7> kActivities = {"Walk", "Run", "Idle", "AfraidRun", "Fire", "SitPose", "Injured"};

// Places the crowd in a street and gives each person its first activity.
std::vector<engine::Animator*> MakeCrowd() {
    engine::Log::SetEcho(false);
    engine::Resources::SetRoot(SCOPEFORGE_ASSETS_DIR);
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < kPeople; ++i) {
        engine::GameObject* person =
            engine::Prefab::Instantiate(std::string("World/People/") + kTemplates[static_cast<size_t>(i) % kTemplates.size()]);
        person->GetTransform()->SetPosition({static_cast<float>(i % 4) * 3.0f, 0.0f, 30.0f + static_cast<float>(i / 4) * 4.0f});
        auto* animator = person->GetComponent<engine::Animator>();
        animator->SetBool(kActivities[static_cast<size_t>(i) % kActivities.size()], true);
        animators.push_back(animator);
    }
    return animators;
}

// Every thirty frames one person in four takes up the next activity (and calls now and then).
void Churn(std::vector<engine::Animator*>& animators, long frame) {
    if (frame % 30 != 0) {
        return;
    }
    const long round = frame / 30;
    for (size_t i = static_cast<size_t>(round % 4); i < animators.size(); i += 4) {
        engine::Animator* a = animators[i];
        for (const char* activity : kActivities) {
            a->SetBool(activity, false);
        }
        a->SetBool(kActivities[static_cast<size_t>(round + static_cast<long>(i)) % kActivities.size()], true);
        if ((round + static_cast<long>(i)) % 5 == 0) {
            a->SetTrigger("Call");
        }
    }
}

void TearDown() {
    engine::World::Get().Clear();
    engine::Time::Reset();
    engine::FrameLoop::Reset();
    engine::DataAssets::Clear();
}

// The animators' share of a frame: sixteen people stepped once.
void BM_AnimateSixteenPeople(benchmark::State& state) {
    auto animators = MakeCrowd();
    long frame = 0;
    for (auto _ : state) {
        Churn(animators, ++frame);
        for (engine::Animator* a : animators) {
            a->Advance(kFrame);
        }
    }
    state.SetItemsProcessed(state.iterations() * kPeople);
    TearDown();
}
BENCHMARK(BM_AnimateSixteenPeople)->Unit(benchmark::kMicrosecond);

// A whole headless frame of the same crowd.
void BM_SixteenPeopleFrame(benchmark::State& state) {
    auto animators = MakeCrowd();
    long frame = 0;
    for (auto _ : state) {
        Churn(animators, ++frame);
        engine::FrameLoop::RunFrame(kFrame);
    }
    TearDown();
}
BENCHMARK(BM_SixteenPeopleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
