// Cost of a mission frame's logic with twelve targets going about their scripts: people
// patrolling by steps, walking, shaking, sitting and idling, each with head, body and contact
// colliders, driven through the whole frame loop (fixed steps with trigger contacts, per-frame
// steps, tweens), headless.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "game/core/EventCenter.h"
#include "game/shoot/targets/EnemyTarget.h"
#include "game/shoot/targets/OrdinaryTarget.h"
#include "game/shoot/targets/actions/IdleAction.h"
#include "game/shoot/targets/actions/MoveAction.h"
#include "game/shoot/targets/actions/MoveActionBySpeed.h"
#include "game/shoot/targets/actions/ShakeAction.h"
#include "game/shoot/targets/actions/SitPoseAction.h"

namespace {

// Builds a four-object person: the root carries the trigger sphere and the script T, while the
// Animator and the two non-trigger colliders sit on children. The caller casts the result to
// HumanTarget, so T has to derive from it as well as be a component.
template <typename T>
T* MakePerson(const std::string& name, const glm::vec3& position) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->GetTransform()->SetPosition(position);
    auto* contact = root->AddComponent<engine::SphereCollider>();
    contact->SetIsTrigger(true);
    contact->SetRadius(0.4f);
    engine::GameObject::Create("Model", root)->AddComponent<engine::Animator>();
    engine::GameObject* head = engine::GameObject::Create("Head", root);
    head->GetTransform()->SetLocalPosition({0.0f, 1.7f, 0.0f});
    head->AddComponent<engine::SphereCollider>()->SetRadius(0.12f);
    engine::GameObject* body = engine::GameObject::Create("Body", root);
    body->GetTransform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
    body->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 1.4f, 0.3f});
    // T goes on last, so the Model, Head and Body children already exist when the script is
    // attached.
    return root->AddComponent<T>();
}

MoveActionProperty Leg(ArriveJudge judge, float point, float speed, float wait) {
    MoveActionProperty step;
    step.animationName = EnemyAnimationName::Walk;
    step.arriveAxis = ArriveAxis::X;
    step.judge = judge;
    step.arrivePoint = point;
    step.moveSpeed = {speed, 0.0f, 0.0f};
    step.angle = {0.0f, speed > 0.0f ? 90.0f : -90.0f, 0.0f};
    step.stepWaitTime = wait;
    return step;
}

// Twelve targets: six patrols, two walks there and back by tweens, two shakers, a sitter and
// an idler, with a bystander's fright on every player shot.
void BuildTargetsStage() {
    for (int i = 0; i < 12; ++i) {
        // Four columns 6 apart and three rows 5 apart: i = 6 lands at (12, 0, 5).
        const glm::vec3 at(static_cast<float>(i % 4) * 6.0f, 0.0f, static_cast<float>(i / 4) * 5.0f);
        // Indices 2, 5, 8 and 11 become ordinary targets, the other eight enemies. Both branches
        // are cast because the conditional operator needs one common pointer type.
        HumanTarget* person = i % 3 == 2 ? static_cast<HumanTarget*>(MakePerson<OrdinaryTarget>("Person", at))
                                         : static_cast<HumanTarget*>(MakePerson<EnemyTarget>("Enemy", at));
        // Stays null for indices 6 and 7, which fill lineActions themselves.
        std::shared_ptr<TargetAction> line;
        if (i < 6) {
            auto patrol = std::make_shared<MoveActionBySpeed>();
            patrol->isLoop = true;
            // The legs are absolute X positions taken from the person's own place: for i = 1 the
            // patrol goes from 6 out to 9 and back to 6.
            patrol->moveActionProperties = {Leg(ArriveJudge::Greater, at.x + 3.0f, 1.5f, 0.5f),
                                            Leg(ArriveJudge::Samller, at.x, -1.5f, 0.5f)};
            line = patrol;
        } else if (i < 8) {
            auto there = std::make_shared<MoveAction>();
            there->_targetPos = at + glm::vec3(0.0f, 0.0f, 2.0f);
            there->_time = 2.0f;
            auto back = std::make_shared<MoveAction>();
            back->_targetPos = at;
            back->_time = 2.0f;
            person->lineActions = {there, back};
            // A practically endless idle closes the list, so the two walkers still have an action
            // after both walks are done.
            auto idle = std::make_shared<IdleAction>();
            idle->_time = 1e9f;
            person->lineActions.push_back(idle);
        } else if (i < 10) {
            line = std::make_shared<ShakeAction>();
        } else if (i == 10) {
            line = std::make_shared<SitPoseAction>();
        } else {
            auto idle = std::make_shared<IdleAction>();
            idle->_time = 1e9f;
            line = idle;
        }
        // Without this check the walkers' three-action list would be replaced by a single null
        // action.
        if (line) {
            person->lineActions = {line};
        }
        // Each person gets a separate SitPoseAction, so no action object is shared between
        // targets. Neither benchmark broadcasts ShowSmoke itself.
        person->eventStructs.push_back({GameEventType::ShowSmoke, std::make_shared<SitPoseAction>()});
    }
}

void BM_MissionTargetsFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    // Tweens advance in RunFrame through this hook; the id is kept so that teardown can remove it.
    const int tweenHook = engine::FrameLoop::AddHook(engine::FramePhase::Tweens, [] { engine::TweenManager::Update(); });
    BuildTargetsStage();
    engine::FrameLoop::RunFrame(1.0 / 30.0);
    EventCenter::Broadcast(GameEventType::StageCameraTweenComplete);
    // Sixty untimed frames of 1/30 s put two simulated seconds between the broadcast and the first
    // measured frame.
    for (int i = 0; i < 60; ++i) {
        engine::FrameLoop::RunFrame(1.0 / 30.0);
    }
    for (auto _ : state) {
        engine::FrameLoop::RunFrame(1.0 / 30.0);
    }
    // All of this state is reached through static calls and outlives the function. The library may
    // call a benchmark several times while it settles the iteration count, so leftovers would add
    // twelve more people and a second tween hook to the next run.
    engine::FrameLoop::RemoveHook(tweenHook);
    engine::World::Get().Clear();
    engine::Scheduler::Clear();
    engine::TweenManager::KillAll();
    engine::Time::Reset();
    engine::FrameLoop::Reset();
}
BENCHMARK(BM_MissionTargetsFrame)->Unit(benchmark::kMicrosecond);

// The same stage without the frame loop's other phases: only the targets' per-frame steps.
void BM_TargetsUpdateOnly(benchmark::State& state) {
    engine::Log::SetEcho(false);
    // Serves only the two RunFrame calls below, as the timed loop doesn't run the frame loop's
    // phases.
    const int tweenHook = engine::FrameLoop::AddHook(engine::FramePhase::Tweens, [] { engine::TweenManager::Update(); });
    BuildTargetsStage();
    engine::FrameLoop::RunFrame(1.0 / 30.0);
    EventCenter::Broadcast(GameEventType::StageCameraTweenComplete);
    engine::FrameLoop::RunFrame(1.0 / 30.0);
    for (auto _ : state) {
        // The clock is advanced by hand because the loop bypasses RunFrame; TweenManager::Update
        // isn't called here, so tween cost stays out of the figure.
        engine::Time::BeginFrame(1.0 / 30.0);
        engine::World::Get().RunUpdate();
    }
    engine::FrameLoop::RemoveHook(tweenHook);
    engine::World::Get().Clear();
    engine::Scheduler::Clear();
    engine::TweenManager::KillAll();
    engine::Time::Reset();
    engine::FrameLoop::Reset();
}
BENCHMARK(BM_TargetsUpdateOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
