/*
 * Checks broadcasts whose arguments arrive as a run-time list of EventArg values instead of typed
 * parameters. One test sends matching lists to handlers of six different signatures and reads the
 * shared log; the other sends lists that do not fit the registered handler and then repeats them
 * with nobody listening. The event table is static and outlives each fixture, so both tests remove
 * the handlers they added before their recorder goes away.
 */
#include "game/core/EventCenter.h"

#include <gtest/gtest.h>

#include "Recorder.h"

namespace {

class BroadcastDynamicTest : public ::testing::Test {
protected:
    // Must stay declared before the recorder: members are built in declaration order, and the
    // recorder is given this log.
    std::vector<std::string> log;
    Recorder a{"a", log};
};

TEST_F(BroadcastDynamicTest, ReachesHandlersOfEachArgumentList) {
    const CallBack<> plain(&a, &Recorder::OnPlain);
    const CallBack<int> level(&a, &Recorder::OnLevel);
    const CallBack<std::string> text(&a, &Recorder::OnText);
    const CallBack<engine::Transform*> target(&a, &Recorder::OnTarget);
    const CallBack<int, std::string> quickBuy(&a, &Recorder::OnQuickBuy);
    const CallBack<AchieveType, engine::GameObject*, int> reward(&a, &Recorder::OnReward);
    EventCenter::AddListener(GameEventType::PlotsComplete, plain);
    EventCenter::AddListener(GameEventType::StageSelectBtnClick, level);
    EventCenter::AddListener(GameEventType::ShowBin, text);
    EventCenter::AddListener(GameEventType::HideTarget, target);
    EventCenter::AddListener(GameEventType::UpdateQuickBuyBtnUi, quickBuy);
    EventCenter::AddListener(GameEventType::AchieveGetRewardBtnClick, reward);

    EventCenter::BroadcastDynamic(GameEventType::PlotsComplete, {});
    EventCenter::BroadcastDynamic(GameEventType::StageSelectBtnClick, {3});
    EventCenter::BroadcastDynamic(GameEventType::ShowBin, {std::string("45K")});
    EventCenter::BroadcastDynamic(GameEventType::HideTarget, {FakeEnginePointer<engine::Transform>()});
    EventCenter::BroadcastDynamic(GameEventType::UpdateQuickBuyBtnUi, {5, std::string("900")});
    EventCenter::BroadcastDynamic(GameEventType::AchieveGetRewardBtnClick,
                                  {AchieveType::VideoAds, static_cast<engine::GameObject*>(nullptr), 1});
    // All six handlers share one log, so this also proves that each broadcast reached its own
    // handler once and no other. The last entry shows that a typed null pointer still matches and
    // is passed on as null.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a:3", "a:45K", "a:target", "a:5,900", "a:VideoAds,null,1"}));

    EventCenter::RemoveListener(GameEventType::PlotsComplete, plain);
    EventCenter::RemoveListener(GameEventType::StageSelectBtnClick, level);
    EventCenter::RemoveListener(GameEventType::ShowBin, text);
    EventCenter::RemoveListener(GameEventType::HideTarget, target);
    EventCenter::RemoveListener(GameEventType::UpdateQuickBuyBtnUi, quickBuy);
    EventCenter::RemoveListener(GameEventType::AchieveGetRewardBtnClick, reward);
}

TEST_F(BroadcastDynamicTest, MismatchesThrowTheBroadcastMessage) {
    const CallBack<engine::Transform*> target(&a, &Recorder::OnTarget);
    EventCenter::AddListener(GameEventType::KillEnemy, target);

    // The first entry is an empty argument list, so it is broadcast like the others, not skipped.
    const std::vector<std::vector<EventArg>> wrongLists = {
        {},                                               // a story button naming the event
        {1},                                              // a supported list of another type
        {FakeEnginePointer<engine::GameObject>()},        // the object instead of its transform
        {1.5f, 2.5f},                                     // a list no event of the game has
        {AchieveType::LoadGame, FakeEnginePointer<engine::GameObject>(), 1, 2},
    };
    for (const std::vector<EventArg>& args : wrongLists) {
        try {
            EventCenter::BroadcastDynamic(GameEventType::KillEnemy, args);
            // Reached only when the broadcast did not throw; without it a silently accepted list
            // would pass the test.
            ADD_FAILURE() << "no throw for " << args.size() << " arguments";
        } catch (const EventCenterException& error) {
            EXPECT_STREQ(error.what(), "广播事件错误：事件KillEnemy对应委托具有不同的类型");
        }
    }
    // The mismatch is found before any handler runs, so nothing was logged.
    EXPECT_TRUE(log.empty());

    // The expected type goes with the last handler, so the same five lists no longer mismatch
    // anything.
    EventCenter::RemoveListener(GameEventType::KillEnemy, target);
    for (const std::vector<EventArg>& args : wrongLists) {
        EXPECT_NO_THROW(EventCenter::BroadcastDynamic(GameEventType::KillEnemy, args));  // nobody listens
    }
}

}  // namespace
