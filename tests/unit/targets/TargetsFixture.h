#pragma once
// Shared set-up for the target, action and effect tests: people and props built in code (a
// root with an animator, a trigger collider for prop contacts, and "Head" and "Body" children
// with colliders), actions made in code, a record of the scene-object events raised, the
// mission controller's weapon level, frames of 1/30 s through the real frame loop with the
// tweens plugged in, a fresh in-memory store and a clean engine after every test.
#include "support/EngineState.h"
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/FrameLoop.h"
#include "engine/resources/DataAssets.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "game/core/DataManager.h"
#include "game/core/EventCenter.h"
#include "game/shoot/ShootGameManager.h"
#include "game/shoot/targets/EnemyTarget.h"
#include "game/shoot/targets/OrdinaryTarget.h"
#include "game/shoot/targets/PropTarget.h"

namespace targetstest {

// One raised event: its name, the name of the object it named and the game time.
struct RaisedEvent {
    std::string text;  // "KillEnemy Enemy1"
    double time = 0.0;
};

// Records the broadcasts of scene-object events while alive, in order.
class EventLog {
public:
    explicit EventLog(std::vector<GameEventType> events) : events_(std::move(events)) {
        for (GameEventType type : events_) {
            handlers_.emplace_back([this, type](engine::Transform* t) {
                raised.push_back({ToString(type) + " " + (t ? t->Name() : std::string("(none)")), engine::Time::GameTime()});
            });
            EventCenter::AddListener(type, handlers_.back());
        }
    }
    ~EventLog() {
        for (size_t i = 0; i < events_.size(); ++i) {
            EventCenter::RemoveListener(events_[i], handlers_[i]);
        }
    }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // The texts in order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& e : raised) {
            out.push_back(e.text);
        }
        return out;
    }
    // How often a text was raised.
    int Count(const std::string& text) const {
        int n = 0;
        for (const auto& e : raised) {
            n += e.text == text ? 1 : 0;
        }
        return n;
    }
    // The game time of the first raise of a text, or -1.
    double TimeOf(const std::string& text) const {
        for (const auto& e : raised) {
            if (e.text == text) {
                return e.time;
            }
        }
        return -1.0;
    }

    std::vector<RaisedEvent> raised;

private:
    std::vector<GameEventType> events_;
    std::vector<CallBack<engine::Transform*>> handlers_;
};

// Counts the broadcasts of one event without arguments while alive.
class PlainCounter {
public:
    explicit PlainCounter(GameEventType type) : type_(type), handler_([this] { ++count; }) {
        EventCenter::AddListener(type_, handler_);
    }
    ~PlainCounter() { EventCenter::RemoveListener(type_, handler_); }
    PlainCounter(const PlainCounter&) = delete;
    PlainCounter& operator=(const PlainCounter&) = delete;

    int count = 0;

private:
    GameEventType type_;
    CallBack<> handler_;
};

class TargetsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Resources::SetRoot(SCOPEFORGE_ASSETS_DIR);
        engine::KeyValueStore::Close();
        engine::KeyValueStore::DeleteAll();
        DataManager::ResetRunState();
        engine::Log::TakeCollected();
    }

    void TearDown() override {
        ResetEngineState();
        engine::DataAssets::Clear();
    }

    // Runs n frames of 1/30 s.
    static void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            engine::FrameLoop::RunFrame(1.0 / 30.0);
        }
    }
    // Runs the frames of that many seconds of game time.
    static void Seconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds * 30.0 - 1e-9))); }

    // A person of type T named name at a world position: an animator on a "Model" child, a
    // trigger sphere on the root, a head sphere and a body box on "Head" and "Body".
    template <typename T>
    static T* Person(const std::string& name, const glm::vec3& position = glm::vec3(0.0f)) {
        engine::GameObject* root = engine::GameObject::Create(name);
        root->GetTransform()->SetPosition(position);
        auto* contact = root->AddComponent<engine::SphereCollider>();
        contact->SetIsTrigger(true);
        contact->SetRadius(0.4f);
        engine::GameObject* model = engine::GameObject::Create("Model", root);
        model->AddComponent<engine::Animator>();
        engine::GameObject* head = engine::GameObject::Create("Head", root);
        head->GetTransform()->SetLocalPosition({0.0f, 1.7f, 0.0f});
        head->AddComponent<engine::SphereCollider>()->SetRadius(0.12f);
        engine::GameObject* body = engine::GameObject::Create("Body", root);
        body->GetTransform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
        body->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 1.4f, 0.3f});
        return root->AddComponent<T>();
    }

    // An enemy with its head and body colliders configured.
    static EnemyTarget* Enemy(const std::string& name, const glm::vec3& position = glm::vec3(0.0f)) {
        EnemyTarget* enemy = Person<EnemyTarget>(name, position);
        enemy->headCollider = HeadOf(enemy);
        enemy->bodyCollider = BodyOf(enemy);
        return enemy;
    }

    static engine::Collider* HeadOf(const BaseTarget* target) {
        return target->GetTransform()->Find("Head")->GetComponent<engine::Collider>();
    }
    static engine::Collider* BodyOf(const BaseTarget* target) {
        return target->GetTransform()->Find("Body")->GetComponent<engine::Collider>();
    }
    static engine::Animator* AnimatorOf(const BaseTarget* target) {
        return target->GetComponentInChildren<engine::Animator>(true);
    }
    static bool Bool(const BaseTarget* target, const char* name) { return AnimatorOf(target)->GetBool(name); }

    // Runs the first frame (the targets start) and then starts every script, as the sniper
    // controller does when its opening move ends.
    static void StartScripts() {
        Frames(1);
        EventCenter::Broadcast(GameEventType::StageCameraTweenComplete);
    }

    // Puts a mission controller in the scene whose stage expects needWeaponLevel, with the
    // player's best weapon at best.
    void Weapons(int needWeaponLevel, int best) {
        auto data = std::make_shared<StagesData>();
        data->stages.resize(2);
        data->stages[1].needWeaponLevel = needWeaponLevel;
        DataManager::SetStageLevel(1);
        DataManager::SetCurrentStageLevel(1);
        DataManager::SetCurrentMaxItemLevel(best);
        if (ShootGameManager::Instance() == nullptr) {
            engine::GameObject::Create("ShootGameManager")->AddComponent<ShootGameManager>();
        }
        ShootGameManager::Instance()->stagesData = data;
    }

    // A new action of type A with an optional start and complete event.
    template <typename A>
    static std::shared_ptr<A> Make(GameEventType startEvent = GameEventType::Null,
                                   GameEventType completeEvent = GameEventType::Null) {
        auto action = std::make_shared<A>();
        action->startEvent = startEvent;
        action->completeEvent = completeEvent;
        return action;
    }

    // The log lines written since the last call.
    static std::vector<std::string> LogLines() { return engine::Log::TakeCollected(); }

private:
};

}  // namespace targetstest
