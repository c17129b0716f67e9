/*
 * Tests the typed side of the event center: adding, removing and broadcasting handlers, and the
 * exact messages of its failures. The first handler added to an event fixes its argument types,
 * and later calls are checked against them until the last handler leaves and the entry disappears.
 * Handlers run in the order they were added, and recorders write to one shared log, so comparing
 * the log checks both who ran and when. The table is static, which is why the tests end by
 * removing their handlers.
 */
#include "game/core/EventCenter.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Recorder.h"

namespace {

// The table survives every test: each test removes what it added, and this checks it did.
class EventCenterTest : public ::testing::Test {
protected:
    // Runs while the recorders are still alive, after the test body. It goes through the values 0
    // to GameEventTypeCount - 1, so a forgotten handler is reported by event name in the test that
    // left it, not as an odd failure in a later one.
    void TearDown() override {
        for (int value = 0; value < GameEventTypeCount; ++value) {
            EXPECT_FALSE(EventCenter::HasEntry(static_cast<GameEventType>(value)))
                << "left behind: " << ToString(static_cast<GameEventType>(value));
        }
    }

    // The message of the EventCenterException that action throws ("" when none).
    template <typename Action>
    static std::string MessageOf(Action action) {
        // Other exception types are not caught here and fail the test by themselves. A missing
        // throw gives the empty text, which differs from every message the tests expect.
        try {
            action();
        } catch (const EventCenterException& error) {
            return error.what();
        }
        return "";
    }

    // Declared before the recorders because both are given it when they are built.
    std::vector<std::string> log;
    Recorder a{"a", log};
    Recorder b{"b", log};
};

TEST_F(EventCenterTest, BroadcastWithoutHandlersDoesNothing) {
    EXPECT_NO_THROW(EventCenter::Broadcast(GameEventType::ShootDefeatTipsBtnClick));
    // With no entry there is no type to compare, so any arguments are accepted, and broadcasting
    // must not create an entry either.
    EXPECT_NO_THROW(EventCenter::Broadcast(GameEventType::UpdateWeaponCount, 3));
    EXPECT_FALSE(EventCenter::HasEntry(GameEventType::UpdateWeaponCount));
}

// The refused handler takes an int while the event already holds a string handler. The count stays
// at 1, and the following broadcast shows that the first handler still works.
TEST_F(EventCenterTest, AddingAnotherTypeThrowsAndKeepsTheHandlers) {
    EventCenter::AddListener(GameEventType::ShowWarning, CallBack<std::string>(&a, &Recorder::OnText));

    EXPECT_EQ(MessageOf([&] {
                  EventCenter::AddListener(GameEventType::ShowWarning, CallBack<int>(&b, &Recorder::OnLevel));
              }),
              "尝试为事件ShowWarning添加不同类型的委托，当前事件所对应的委托是CallBack<string>，要添加的委托类型为CallBack<int>");
    EXPECT_EQ(EventCenter::ListenerCount(GameEventType::ShowWarning), 1);

    EventCenter::Broadcast(GameEventType::ShowWarning, "No vacancies");  // a literal is a string
    EXPECT_EQ(log, (std::vector<std::string>{"a:No vacancies"}));

    EventCenter::RemoveListener(GameEventType::ShowWarning, CallBack<std::string>(&a, &Recorder::OnText));
}

// Three mismatches are tried against a Transform pointer: no argument, an int, and a pointer to
// another engine type. The message names only the event, so all three give the same text.
TEST_F(EventCenterTest, BroadcastWithOtherArgumentTypesThrows) {
    EventCenter::AddListener(GameEventType::KillEnemy, CallBack<engine::Transform*>(&a, &Recorder::OnTarget));
    const std::string expected = "广播事件错误：事件KillEnemy对应委托具有不同的类型";

    EXPECT_EQ(MessageOf([] { EventCenter::Broadcast(GameEventType::KillEnemy); }), expected);
    EXPECT_EQ(MessageOf([] { EventCenter::Broadcast(GameEventType::KillEnemy, 1); }), expected);
    EXPECT_EQ(MessageOf([] {
                  EventCenter::Broadcast(GameEventType::KillEnemy, FakeEnginePointer<engine::GameObject>());
              }),
              expected);
    // The types are checked before any handler is called, so the failed broadcasts left no trace.
    EXPECT_TRUE(log.empty());

    EventCenter::Broadcast(GameEventType::KillEnemy, FakeEnginePointer<engine::Transform>());
    EXPECT_EQ(log, (std::vector<std::string>{"a:target"}));

    EventCenter::RemoveListener(GameEventType::KillEnemy, CallBack<engine::Transform*>(&a, &Recorder::OnTarget));
}

TEST_F(EventCenterTest, RemovingTheLastHandlerDeletesTheEntry) {
    const CallBack<engine::Transform*> handler(&a, &Recorder::OnTarget);
    EventCenter::AddListener(GameEventType::KillEnemy, handler);

    EventCenter::RemoveListener(GameEventType::KillEnemy, handler);
    EXPECT_FALSE(EventCenter::HasEntry(GameEventType::KillEnemy));
    EXPECT_NO_THROW(EventCenter::Broadcast(GameEventType::KillEnemy));  // no entry, no type to mismatch
    // Removing from an event without an entry throws, unlike removing an unknown handler of the
    // right type from an event that still has others.
    EXPECT_EQ(MessageOf([&] { EventCenter::RemoveListener(GameEventType::KillEnemy, handler); }),
              "移除监听错误：没有事件码KillEnemy");
}

TEST_F(EventCenterTest, RemovingAnotherTypeThrowsAndRemovingAStrangerChangesNothing) {
    const CallBack<int, std::string> handler(&a, &Recorder::OnQuickBuy);
    EventCenter::AddListener(GameEventType::UpdateQuickBuyBtnUi, handler);

    // The type is compared first: a handler of another type is an error even though it belongs to
    // the same recorder.
    EXPECT_EQ(MessageOf([&] {
                  EventCenter::RemoveListener(GameEventType::UpdateQuickBuyBtnUi, CallBack<>(&a, &Recorder::OnPlain));
              }),
              "移除监听错误：尝试为事件UpdateQuickBuyBtnUi移除不同类型的委托，当前委托类型为CallBack<int,string>，"
              "要移除的委托类型为CallBack<>");
    // Right type and method but another object, so it equals no registered handler. The removal
    // passes silently and the count stays at 1.
    const CallBack<int, std::string> stranger(&b, &Recorder::OnQuickBuy);
    EventCenter::RemoveListener(GameEventType::UpdateQuickBuyBtnUi, stranger);
    EXPECT_EQ(EventCenter::ListenerCount(GameEventType::UpdateQuickBuyBtnUi), 1);

    EventCenter::Broadcast(GameEventType::UpdateQuickBuyBtnUi, 7, std::string("1.5K"));
    EXPECT_EQ(log, (std::vector<std::string>{"a:7,1.5K"}));

    EventCenter::RemoveListener(GameEventType::UpdateQuickBuyBtnUi, handler);
}

TEST_F(EventCenterTest, HandlerAddedTwiceRunsTwiceAndOnceAfterOneRemoval) {
    // Built separately each time, as a component does in its enter and exit hooks.
    EventCenter::AddListener(GameEventType::UpdateCoinTxt, CallBack<>(&a, &Recorder::OnPlain));
    // Adding does not look for duplicates; an equal handler becomes a second entry and needs its
    // own removal.
    EventCenter::AddListener(GameEventType::UpdateCoinTxt, CallBack<>(&a, &Recorder::OnPlain));
    EventCenter::Broadcast(GameEventType::UpdateCoinTxt);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a"}));

    log.clear();
    EventCenter::RemoveListener(GameEventType::UpdateCoinTxt, CallBack<>(&a, &Recorder::OnPlain));
    EventCenter::Broadcast(GameEventType::UpdateCoinTxt);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));

    EventCenter::RemoveListener(GameEventType::UpdateCoinTxt, CallBack<>(&a, &Recorder::OnPlain));
}

TEST_F(EventCenterTest, HandlersRunInOrderAndRemovalTakesTheLastEqualOne) {
    EventCenter::AddListener(GameEventType::UpdateDiamondUi, CallBack<>(&a, &Recorder::OnPlain));
    EventCenter::AddListener(GameEventType::UpdateDiamondUi, CallBack<>(&b, &Recorder::OnPlain));
    EventCenter::AddListener(GameEventType::UpdateDiamondUi, CallBack<>(&a, &Recorder::OnOther));
    EventCenter::AddListener(GameEventType::UpdateDiamondUi, CallBack<>(&a, &Recorder::OnPlain));
    EventCenter::Broadcast(GameEventType::UpdateDiamondUi);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a:other", "a"}));

    log.clear();
    // Two entries equal this handler, the first and the fourth. Taking the last leaves a, b,
    // a:other; taking the first would leave b, a:other, a.
    EventCenter::RemoveListener(GameEventType::UpdateDiamondUi, CallBack<>(&a, &Recorder::OnPlain));
    EventCenter::Broadcast(GameEventType::UpdateDiamondUi);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a:other"}));

    EventCenter::RemoveListener(GameEventType::UpdateDiamondUi, CallBack<>(&a, &Recorder::OnOther));
    EventCenter::RemoveListener(GameEventType::UpdateDiamondUi, CallBack<>(&b, &Recorder::OnPlain));
    EventCenter::RemoveListener(GameEventType::UpdateDiamondUi, CallBack<>(&a, &Recorder::OnPlain));
}

// Both recorders register the same method, so only the object tells the handlers apart. After
// removing the one on a, b alone receives the text.
TEST_F(EventCenterTest, SameMethodOnAnotherObjectIsAnotherHandler) {
    EventCenter::AddListener(GameEventType::UpdateEarnSpeedUi, CallBack<std::string>(&a, &Recorder::OnText));
    EventCenter::AddListener(GameEventType::UpdateEarnSpeedUi, CallBack<std::string>(&b, &Recorder::OnText));

    EventCenter::RemoveListener(GameEventType::UpdateEarnSpeedUi, CallBack<std::string>(&a, &Recorder::OnText));
    EventCenter::Broadcast(GameEventType::UpdateEarnSpeedUi, "12/s");
    EXPECT_EQ(log, (std::vector<std::string>{"b:12/s"}));

    EventCenter::RemoveListener(GameEventType::UpdateEarnSpeedUi, CallBack<std::string>(&b, &Recorder::OnText));
}

// A listener that, when called, removes one handler and adds another on the same event.
class Rearranger {
public:
    explicit Rearranger(Recorder& victim, Recorder& newcomer) : victim_(victim), newcomer_(newcomer) {}
    void OnFire() {
        // The handler is built on the spot and still matches the one the test registered, since
        // object and method are the same.
        EventCenter::RemoveListener(GameEventType::OnFire, CallBack<>(&victim_, &Recorder::OnPlain));
        // Uses OnOther so that the newcomer's log entry, a:other, cannot be mistaken for a plain
        // call.
        EventCenter::AddListener(GameEventType::OnFire, CallBack<>(&newcomer_, &Recorder::OnOther));
    }

private:
    // Held by reference, so both recorders must outlive this object; the fixture's members do.
    Recorder& victim_;
    Recorder& newcomer_;
};

TEST_F(EventCenterTest, ChangesDuringABroadcastCountFromTheNextOne) {
    // The victim is b and the newcomer is a. The rearranger is registered ahead of b, so the list
    // has already changed when b's turn comes.
    Rearranger rearranger(b, a);
    EventCenter::AddListener(GameEventType::OnFire, CallBack<>(&rearranger, &Rearranger::OnFire));
    EventCenter::AddListener(GameEventType::OnFire, CallBack<>(&b, &Recorder::OnPlain));

    EventCenter::Broadcast(GameEventType::OnFire);
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));  // removed meanwhile, still ran; the newcomer waits

    log.clear();
    // Taken out before the second broadcast, or it would run again and add the newcomer another
    // time. It is also a local object, so its handler must not stay in the table after the test.
    // Only a:other is left to run.
    EventCenter::RemoveListener(GameEventType::OnFire, CallBack<>(&rearranger, &Rearranger::OnFire));
    EventCenter::Broadcast(GameEventType::OnFire);
    EXPECT_EQ(log, (std::vector<std::string>{"a:other"}));

    EventCenter::RemoveListener(GameEventType::OnFire, CallBack<>(&a, &Recorder::OnOther));
}

TEST_F(EventCenterTest, HandlerExceptionPassesOutAndStopsTheRest) {
    // Kept in a variable because a lambda handler equals only copies of itself; one written again
    // at removal would match nothing and stay registered.
    const CallBack<int> failing([](int) { throw std::runtime_error("handler failed"); });
    EventCenter::AddListener(GameEventType::ShopItemBuyClick, CallBack<int>(&a, &Recorder::OnLevel));
    EventCenter::AddListener(GameEventType::ShopItemBuyClick, failing);
    EventCenter::AddListener(GameEventType::ShopItemBuyClick, CallBack<int>(&b, &Recorder::OnLevel));

    EXPECT_THROW(EventCenter::Broadcast(GameEventType::ShopItemBuyClick, 4), std::runtime_error);
    // The failing handler sits between a and b: a has already logged its 4, and b is never
    // reached.
    EXPECT_EQ(log, (std::vector<std::string>{"a:4"}));
    // The exception leaves the list as it was, with the failing handler still in it, so all three
    // need removing.
    EXPECT_EQ(EventCenter::ListenerCount(GameEventType::ShopItemBuyClick), 3);

    EventCenter::RemoveListener(GameEventType::ShopItemBuyClick, CallBack<int>(&b, &Recorder::OnLevel));
    EventCenter::RemoveListener(GameEventType::ShopItemBuyClick, failing);
    EventCenter::RemoveListener(GameEventType::ShopItemBuyClick, CallBack<int>(&a, &Recorder::OnLevel));
}

TEST_F(EventCenterTest, ThreeArgumentEventPassesEveryValue) {
    const CallBack handler(&a, &Recorder::OnReward);  // argument types taken from the method
    EventCenter::AddListener(GameEventType::AchieveGetRewardBtnClick, handler);

    // Three values of different types must arrive in order: the enum, the pointer, which the
    // recorder logs as row, and the number 2.
    EventCenter::Broadcast(GameEventType::AchieveGetRewardBtnClick, AchieveType::GetNewGun,
                           FakeEnginePointer<engine::GameObject>(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:GetNewGun,row,2"}));

    EventCenter::RemoveListener(GameEventType::AchieveGetRewardBtnClick, handler);
}

}  // namespace
