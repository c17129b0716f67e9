// What scripts read from the mission scene: the target list, the fire ray's aim, the camera and
// the mission's state, without the readings ever writing to the save.
#include "MissionFixture.h"

#include "app/MissionProbes.h"

namespace missiontest {
namespace {

// A prop that reports an action name and is shot by its own collider.
class FakeProp : public BaseTarget {
public:
    const char* TypeName() const override { return "FakeProp"; }
    void AddListener() override {}
    void RemoveListener() override {}
    void OnShoot(engine::Collider* /*collider*/) override {}
    const char* KindName() const override { return "prop"; }
    // Reported after the activity word, so "FallAction" in the expected lines below comes from
    // here.
    std::string CurrentActionName() const override { return "FallAction"; }
};

class MissionProbesTest : public MissionFixture {};

TEST_F(MissionProbesTest, TargetsAreListedInSceneOrderWithRepeatedNamesNumbered) {
    OpenEmptyMission(1);
    engine::GameObject* stage = engine::GameObject::Create("Stage1");
    engine::GameObject* first = engine::GameObject::Create("Car", stage);
    first->AddComponent<FakeProp>();
    engine::GameObject* second = engine::GameObject::Create("Car", stage);
    second->AddComponent<FakeProp>();
    // Switched off before the reading: an inactive target is still listed and counted, only marked
    // as such.
    second->SetActive(false);
    engine::GameObject* enemy = engine::GameObject::Create("Enemy1", stage);
    enemy->AddComponent<FakeTarget>();

    const auto lines = MissionProbes::Targets();
    // Three targets give four lines, because the first line carries the count.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "3");
    EXPECT_EQ(lines[1], "target Car prop active FallAction -");
    // Only the repeat gets a number: the first Car keeps its plain name and the second becomes
    // Car#2.
    EXPECT_EQ(lines[2], "target Car#2 prop inactive FallAction -");
    EXPECT_EQ(lines[3], "target Enemy1 enemy active none -");
}

TEST_F(MissionProbesTest, AimNamesTheTargetAndTheColliderHit) {
    OpenEmptyMission(1);
    WaitReady();
    EXPECT_EQ(MissionProbes::Aim(), "(nothing)");

    // A person's head: target and collider.
    FakeTarget* enemy = TargetAhead(30.0f, "Enemy1");
    EXPECT_EQ(MissionProbes::Aim(), "Enemy1/Head");
    // The next target is placed at the same 30 units, so this one has to be gone before the ray is
    // read again.
    engine::GameObject::Destroy(enemy->GetGameObject());
    Frames(1);

    // A collider that no target owns.
    FakeTarget* wall = TargetAhead(30.0f, "Wall");
    // The head must leave its parent before the parent is destroyed, or it would go with it and
    // leave the ray nothing to hit.
    wall->GetGameObject()->FindChildPath("Head")->SetParent(nullptr);
    engine::GameObject::Destroy(wall->GetGameObject());
    Frames(1);
    EXPECT_EQ(MissionProbes::Aim(), "Head");

    // A target shot through its own collider.
    engine::GameObject* loose = engine::GameObject::Find("Head");
    ASSERT_NE(loose, nullptr);
    loose->SetName("AdsBoard");
    // Target and collider now sit on one object, so its name is given once instead of as
    // "AdsBoard/AdsBoard".
    loose->AddComponent<FakeProp>();
    EXPECT_EQ(MissionProbes::Aim(), "AdsBoard");
}

TEST_F(MissionProbesTest, ReadingsNeverWriteTheSave) {
    OpenEmptyMission(2);
    WaitReady();
    // A damaged current stage stays as it is stored while scripts read.
    engine::KeyValueStore::SetInt("CurrentStageLevel", 99);
    engine::KeyValueStore::SetInt("StageLevel", -4);
    EXPECT_EQ(MissionProbes::Mission(), "0 1 playing");
    EXPECT_EQ(MissionProbes::Camera(), "8.00 -6.00 55.00");
    EXPECT_EQ(MissionProbes::Scope(), "idle");
    // The results are dropped on purpose: these two calls run only so that the checks below cover
    // their effect on the save as well.
    MissionProbes::Targets();
    MissionProbes::Aim();
    EXPECT_EQ(engine::KeyValueStore::GetInt("CurrentStageLevel"), 99);
    EXPECT_EQ(engine::KeyValueStore::GetInt("StageLevel"), -4);
}

TEST_F(MissionProbesTest, MissionStatesInTheirOrder) {
    // Saved before the mission opens, so the hint request further down meets a stage whose hint is
    // already granted.
    DataManager::SaveStageGotTips(1, true);
    OpenEmptyMission(1);
    // Read before WaitReady, while the opening is still running; the pause that follows therefore
    // interrupts the start, not play.
    EXPECT_EQ(MissionProbes::Mission(), "0 1 starting");
    EventCenter::Broadcast(GameEventType::ShootGamePauseBtnClick);
    EXPECT_EQ(MissionProbes::Mission(), "0 1 paused");
    EventCenter::Broadcast(GameEventType::PauseContinueBtnClick);
    WaitReady();
    EXPECT_EQ(MissionProbes::Mission(), "0 1 playing");
    EventCenter::Broadcast(GameEventType::ShowTipsBtnClick);
    EXPECT_EQ(MissionProbes::Mission(), "0 1 hint");
    // No enemy is needed: the event alone raises the first number from 0 to 1 and wins the
    // mission, even with the hint showing.
    EventCenter::Broadcast(GameEventType::KillEnemy, Manager()->GetTransform());
    EXPECT_EQ(MissionProbes::Mission(), "1 1 won");
}

// The sign goes only when the rounded value is zero: -0.001 rounds to 0.00, while -0.006 rounds to
// -0.01 and keeps it. Rounding does not wrap angles either, so 359.996 reads 360.00 and not 0.00.
TEST_F(MissionProbesTest, TwoDecimalsNeverShowANegativeZero) {
    EXPECT_EQ(MissionProbes::TwoDecimals(-0.001f), "0.00");
    EXPECT_EQ(MissionProbes::TwoDecimals(-0.006f), "-0.01");
    EXPECT_EQ(MissionProbes::TwoDecimals(55.0f), "55.00");
    EXPECT_EQ(MissionProbes::TwoDecimals(359.996f), "360.00");
}

TEST_F(MissionProbesTest, AnObjectProjectsAtItsColliderCentreWhenOnScreen) {
    OpenEmptyMission(1);
    WaitReady();
    FakeTarget* enemy = TargetAhead(30.0f, "Enemy1");
    // The root stands below its head collider: the collider's centre is what counts.
    enemy->GetTransform()->SetPosition(enemy->GetTransform()->Position() + glm::vec3(0.0f, -1.6f, 0.0f));
    // Lowering the root by 1.6 and raising the head by 1.6 cancel out, so the collider stays on
    // the screen centre while the root would project below it.
    enemy->GetGameObject()->FindChildPath("Head")->GetTransform()->SetLocalPosition({0.0f, 1.6f, 0.0f});
    glm::vec2 point;
    ASSERT_TRUE(MissionProbes::ProjectObject(enemy->GetGameObject(), point));
    EXPECT_NEAR(point.x, 540.0f, 0.5f);
    EXPECT_NEAR(point.y, 960.0f, 0.5f);

    engine::GameObject* behind = engine::GameObject::Create("Behind");
    // The camera stands at z -40 and looks towards positive z, so this point is 20 units behind
    // it. Dividing by depth without checking its sign would mirror the point back onto the screen.
    behind->GetTransform()->SetPosition({0.0f, 12.0f, -60.0f});
    EXPECT_FALSE(MissionProbes::ProjectObject(behind, point));
    engine::GameObject* aside = engine::GameObject::Create("Aside");
    // 80 units sideways at 40 ahead is about 63° off the axis, while the portrait view reaches
    // only about 16° to each side.
    aside->GetTransform()->SetPosition({80.0f, 12.0f, 0.0f});
    EXPECT_FALSE(MissionProbes::ProjectObject(aside, point));
}

}  // namespace
}  // namespace missiontest
