// Handlers bound to scene objects and components that were destroyed without removing them:
// the event center never calls them (they would run on freed memory) and drops them, as if
// they had been removed. Handlers of other objects behave as before.
#include "game/core/EventCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/EngineState.h"

namespace {

// A component that handles events by writing its object's name (read through freed memory
// were it called after its destruction).
class Listener : public engine::Component {
public:
    explicit Listener(std::vector<std::string>* log) : log_(log) {}
    const char* TypeName() const override { return "Listener"; }
    void OnPlain() { log_->push_back(Name()); }
    void OnTarget(engine::Transform* target) { log_->push_back(Name() + (target ? ":target" : ":null")); }
    // Destroys another listener's object at once, in the middle of a broadcast.
    void OnPlainDestroying() {
        log_->push_back(Name() + ":destroys");
        engine::World::Get().DestroyNow(victim.Get());
    }
    engine::Handle<engine::GameObject> victim;

private:
    std::vector<std::string>* log_;
};

// A handler declared on a base class that is not a component, bound through the component.
class Aim {
public:
    virtual ~Aim() = default;
    void OnAim() { ++aims; }
    int aims = 0;
};
class AimingListener : public engine::Component, public Aim {
public:
    const char* TypeName() const override { return "AimingListener"; }
};

class DestroyedListenerTest : public ::testing::Test {
protected:
    void TearDown() override {
        ResetEngineState();
        for (int value = 0; value < GameEventTypeCount; ++value) {
            EXPECT_FALSE(EventCenter::HasEntry(static_cast<GameEventType>(value)))
                << "left behind: " << ToString(static_cast<GameEventType>(value));
        }
    }

    Listener* Make(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<Listener>(&log);
    }

    static void Destroy(engine::Component* component) {
        engine::GameObject::Destroy(component->GetGameObject());
        engine::World::Get().FlushDestroyed();
    }

    std::vector<std::string> log;
    Recorder plain{"plain", log};
};

TEST_F(DestroyedListenerTest, HandlerOfADestroyedComponentIsNeverCalledAndCountsAsRemoved) {
    Listener* first = Make("First");
    Listener* doomed = Make("Doomed");
    Listener* last = Make("Last");
    EventCenter::AddListener(GameEventType::OnFire, CallBack<>(first, &Listener::OnPlain));
    EventCenter::AddListener(GameEventType::OnFire, CallBack<>(doomed, &Listener::OnPlain));
    EventCenter::AddListener(GameEventType::OnFire, CallBack<>(&plain, &Recorder::OnPlain));
    EventCenter::AddListener(GameEventType::OnFire, CallBack<>(last, &Listener::OnPlain));
    Destroy(doomed);

    EventCenter::Broadcast(GameEventType::OnFire);
    EXPECT_EQ(log, (std::vector<std::string>{"First", "plain", "Last"}));
    EXPECT_EQ(EventCenter::ListenerCount(GameEventType::OnFire), 3);

    // The survivors are removed as usual, in any order.
    EventCenter::RemoveListener(GameEventType::OnFire, CallBack<>(last, &Listener::OnPlain));
    EventCenter::RemoveListener(GameEventType::OnFire, CallBack<>(&plain, &Recorder::OnPlain));
    EventCenter::RemoveListener(GameEventType::OnFire, CallBack<>(first, &Listener::OnPlain));
    EXPECT_FALSE(EventCenter::HasEntry(GameEventType::OnFire));
}

TEST_F(DestroyedListenerTest, EventWhoseHandlersAllWentHasNoEntryAndTakesAnyTypeAgain) {
    Listener* target = Make("Target");
    EventCenter::AddListener(GameEventType::HideTarget, CallBack<engine::Transform*>(target, &Listener::OnTarget));
    Destroy(target);
    EXPECT_EQ(EventCenter::ListenerCount(GameEventType::HideTarget), 0);
    EXPECT_FALSE(EventCenter::HasEntry(GameEventType::HideTarget));

    // Nobody listens any more: a broadcast of any argument list does nothing, and the event
    // takes handlers of another type.
    EXPECT_NO_THROW(EventCenter::Broadcast(GameEventType::HideTarget));
    EventCenter::AddListener(GameEventType::HideTarget, CallBack<>(&plain, &Recorder::OnPlain));
    EventCenter::Broadcast(GameEventType::HideTarget);
    EXPECT_EQ(log, (std::vector<std::string>{"plain"}));
    EventCenter::RemoveListener(GameEventType::HideTarget, CallBack<>(&plain, &Recorder::OnPlain));
}

TEST_F(DestroyedListenerTest, DroppingKeepsTheMessagesOfTheLiveHandlers) {
    Listener* doomed = Make("Doomed");
    Listener* alive = Make("Alive");
    EventCenter::AddListener(GameEventType::KillEnemy, CallBack<engine::Transform*>(doomed, &Listener::OnTarget));
    EventCenter::AddListener(GameEventType::KillEnemy, CallBack<engine::Transform*>(alive, &Listener::OnTarget));
    Destroy(doomed);

    // The live handler still fixes the event's type.
    EXPECT_THROW(EventCenter::Broadcast(GameEventType::KillEnemy), EventCenterException);
    EXPECT_THROW(EventCenter::AddListener(GameEventType::KillEnemy, CallBack<>(&plain, &Recorder::OnPlain)),
                 EventCenterException);
    EventCenter::Broadcast(GameEventType::KillEnemy, alive->GetTransform());
    EXPECT_EQ(log, (std::vector<std::string>{"Alive:target"}));
    EventCenter::RemoveListener(GameEventType::KillEnemy, CallBack<engine::Transform*>(alive, &Listener::OnTarget));

    // With everything gone, removing again is the usual no-entry failure.
    try {
        EventCenter::RemoveListener(GameEventType::KillEnemy, CallBack<engine::Transform*>(alive, &Listener::OnTarget));
        ADD_FAILURE() << "no exception";
    } catch (const EventCenterException& error) {
        EXPECT_STREQ(error.what(), "移除监听错误：没有事件码KillEnemy");
    }
}

TEST_F(DestroyedListenerTest, ObjectDestroyedByAnEarlierHandlerIsSkippedInTheSameBroadcast) {
    Listener* killer = Make("Killer");
    Listener* victim = Make("Victim");
    killer->victim = victim->GetGameObject();
    EventCenter::AddListener(GameEventType::ShootGameOver, CallBack<>(killer, &Listener::OnPlainDestroying));
    EventCenter::AddListener(GameEventType::ShootGameOver, CallBack<>(victim, &Listener::OnPlain));
    EventCenter::AddListener(GameEventType::ShootGameOver, CallBack<>(&plain, &Recorder::OnPlain));

    EventCenter::Broadcast(GameEventType::ShootGameOver);
    EXPECT_EQ(log, (std::vector<std::string>{"Killer:destroys", "plain"}));
    EXPECT_EQ(EventCenter::ListenerCount(GameEventType::ShootGameOver), 2);

    EventCenter::RemoveListener(GameEventType::ShootGameOver, CallBack<>(killer, &Listener::OnPlainDestroying));
    EventCenter::RemoveListener(GameEventType::ShootGameOver, CallBack<>(&plain, &Recorder::OnPlain));
}

TEST_F(DestroyedListenerTest, MethodOfANonComponentBaseIsTrackedThroughTheComponent) {
    auto* aiming = engine::GameObject::Create("Scope")->AddComponent<AimingListener>();
    EventCenter::AddListener(GameEventType::OnFire, CallBack<>(aiming, &Aim::OnAim));
    EventCenter::Broadcast(GameEventType::OnFire);
    EXPECT_EQ(aiming->aims, 1);
    Destroy(aiming);
    EventCenter::Broadcast(GameEventType::OnFire);
    EXPECT_FALSE(EventCenter::HasEntry(GameEventType::OnFire));
}

TEST_F(DestroyedListenerTest, ComponentThatRemovesItsHandlersWhenDestroyedLeavesNothing) {
    // The usual, balanced case: removal from OnDestroy, while the component is still alive.
    class Tidy : public engine::Component {
    public:
        const char* TypeName() const override { return "Tidy"; }
        void Awake() override { EventCenter::AddListener(GameEventType::UpdateCoinTxt, CallBack<>(this, &Tidy::On)); }
        void OnDestroy() override {
            EventCenter::RemoveListener(GameEventType::UpdateCoinTxt, CallBack<>(this, &Tidy::On));
        }
        void On() { ++calls; }
        int calls = 0;
    };
    auto* tidy = engine::GameObject::Create("Tidy")->AddComponent<Tidy>();
    EventCenter::Broadcast(GameEventType::UpdateCoinTxt);
    EXPECT_EQ(tidy->calls, 1);
    Destroy(tidy);
    EXPECT_FALSE(EventCenter::HasEntry(GameEventType::UpdateCoinTxt));
}

}  // namespace
