// The small stage effects: blood per person, the telephone's delayed show and hide, muzzle
// flashes, smoke, the environment pieces and the interface's flow light and spinner.
#include <gmock/gmock.h>

#include <glm/geometric.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/ui/Image.h"
#include "game/shoot/targets/actions/FireAction.h"
#include "game/shoot/targets/effects/EnemyFireEffect.h"
#include "game/shoot/targets/effects/EnvBuild.h"
#include "game/shoot/targets/effects/EnvBuildSelect.h"
#include "game/shoot/targets/effects/FlowLight.h"
#include "game/shoot/targets/effects/ShowEventEffect.h"
#include "game/shoot/targets/effects/ShowSmoke.h"
#include "game/shoot/targets/effects/ShowTelephone.h"
#include "game/shoot/targets/effects/UiRotateTween.h"
#include "game/shoot/targets/effects/UseEnvParent.h"
#include "tests/unit/targets/TargetsFixture.h"

namespace targetstest {
namespace {

// The helpers leave particles silent until an effect plays them, so IsPlaying tells whether the
// effect under test did its work.
class EffectsTest : public TargetsFixture {
protected:
    // A particle effect that waits to be played, as the effect templates are.
    static engine::ParticleSystem* Waiting(engine::GameObject* object) {
        auto* particle = object->AddComponent<engine::ParticleSystem>();
        // Turning the flag off covers a later start, and the stop and clear cover anything begun
        // when the component was added.
        particle->playOnAwake = false;
        particle->Stop();
        particle->Clear();
        return particle;
    }

    // A blood effect on a child of the person's model.
    static engine::ParticleSystem* Blood(BaseTarget* person) {
        // Placed below the model and not directly on the person, so the effect has to find its
        // person further up the hierarchy.
        engine::GameObject* effect =
            engine::GameObject::Create("Blood", person->GetTransform()->Find("Model")->GetGameObject());
        auto* particle = Waiting(effect);
        effect->AddComponent<ShowEventEffect>()->particle = particle;
        return particle;
    }
};

// Both blood effects listen to the same event, so each must compare the person who was hit with
// its own before playing.
TEST_F(EffectsTest, BloodPlaysOnlyForItsOwnPersonAndIsNotRestartedWhilePlaying) {
    EnemyTarget* enemy = Enemy("Enemy1");
    OrdinaryTarget* person = Person<OrdinaryTarget>("Person1");
    engine::ParticleSystem* enemyBlood = Blood(enemy);
    engine::ParticleSystem* personBlood = Blood(person);
    StartScripts();

    person->OnShoot(BodyOf(person));
    EXPECT_TRUE(personBlood->IsPlaying());
    EXPECT_FALSE(enemyBlood->IsPlaying());
    // The owner the effect found is the person's transform, not the model directly above it.
    EXPECT_EQ(personBlood->GetComponent<ShowEventEffect>()->_parent.Get(), person->GetTransform());

    // While it plays, another hit leaves it playing; once it has stopped, the next hit plays it.
    person->OnShoot(HeadOf(person));
    EXPECT_TRUE(personBlood->IsPlaying());
    EXPECT_FALSE(enemyBlood->IsPlaying());
    enemy->OnShoot(HeadOf(enemy));
    EXPECT_TRUE(enemyBlood->IsPlaying());
    EXPECT_EQ(enemyBlood->GetComponent<ShowEventEffect>()->_parent.Get(), enemy->GetTransform());

    // Destroying the person must also take its effect's listener off the event. Of the two
    // registered, only the enemy's is left.
    engine::GameObject::Destroy(person->GetGameObject());
    Frames(1);
    EXPECT_EQ(EventCenter::ListenerCount(GameEventType::ShowBloodEffect), 1);
}

// Show is delayed and hide is immediate, and a hide does not cancel a show already under way.
// Callers therefore cannot rely on the last request winning.
TEST_F(EffectsTest, TheTelephoneShowsAfterItsWaitAndAnEarlyHideComesFirst) {
    engine::GameObject* holder = engine::GameObject::Create("Person1");
    engine::GameObject* phone = engine::GameObject::Create("Phone", holder);
    phone->SetActive(false);
    auto* telephone = holder->AddComponent<ShowTelephone>();
    telephone->phone = phone;
    // Gives the component a frame to start, so that it is listening before the first broadcast.
    Frames(1);

    EventCenter::Broadcast(GameEventType::ShowPhone, holder->GetTransform());
    Seconds(0.5);
    phone->SetActive(true);  // shown by something else meanwhile
    EventCenter::Broadcast(GameEventType::HidePhone, holder->GetTransform());
    Frames(1);
    EXPECT_FALSE(phone->ActiveSelf());  // hidden at once
    Seconds(0.9);  // 1.43 s after ShowPhone
    EXPECT_FALSE(phone->ActiveSelf());
    // The phone must appear between 1.43 s and 1.53 s after ShowPhone. That it appears at all
    // shows the earlier hide did not end the pending show.
    Seconds(0.1);
    EXPECT_TRUE(phone->ActiveSelf());  // the show was not cancelled

    // This one has no phone assigned. The 2 s run past the delay, to the moment when the missing
    // object would be used.
    auto* bare = engine::GameObject::Create("Person2")->AddComponent<ShowTelephone>();
    Frames(1);
    EventCenter::Broadcast(GameEventType::ShowPhone, bare->GetTransform());
    EXPECT_NO_THROW(Seconds(2.0));
}

// Checks the path from the fire action's message to the flash, the short delay between them, and
// that switching the gun off during the delay prevents the flash.
TEST_F(EffectsTest, AMuzzleFlashFollowsTheFireMessageOnActiveObjectsOnly) {
    EnemyTarget* enemy = Enemy("Enemy1");
    engine::GameObject* gun = engine::GameObject::Create("Gun", enemy->GetTransform()->Find("Model")->GetGameObject());
    auto* flash = Waiting(gun);
    gun->AddComponent<EnemyFireEffect>();
    auto fire = Make<FireAction>();
    // Long enough for the fire to last the whole test, so its ending plays no part in the results.
    fire->activeTime = 5.0f;
    enemy->lineActions = {fire};
    StartScripts();
    Frames(1);  // the fire starts and sends its message
    // The flash is due between 0.15 s and 0.25 s after the message.
    Seconds(0.15);
    EXPECT_FALSE(flash->IsPlaying());
    Seconds(0.1);
    EXPECT_TRUE(flash->IsPlaying());

    flash->Stop();
    // Sends the message by hand to begin a second delay, and the gun is switched off before that
    // delay is over.
    gun->GetComponent<EnemyFireEffect>()->OnMessage("ShowFireEffect");
    gun->SetActive(false);
    Seconds(0.3);
    EXPECT_FALSE(flash->IsPlaying());
}

TEST_F(EffectsTest, SmokePlaysForAnyObjectAndHidesOnRequest) {
    engine::GameObject* chimney = engine::GameObject::Create("Chimney");
    auto* smoke = Waiting(chimney);
    auto* show = chimney->AddComponent<ShowSmoke>();
    show->smoke = smoke;
    // A second listener without any smoke assigned receives the broadcast as well and must get
    // through it without failing.
    engine::GameObject::Create("NoSmoke")->AddComponent<ShowSmoke>();
    Frames(1);
    // The event carries an object unrelated to the chimney. Unlike blood, smoke does not ask whose
    // event it is.
    EventCenter::Broadcast(GameEventType::ShowSmoke, engine::GameObject::Create("Anyone")->GetTransform());
    EXPECT_TRUE(smoke->IsPlaying());
    show->HideSmoke();
    EXPECT_FALSE(smoke->IsPlaying());
}

TEST_F(EffectsTest, ASharedEnvironmentHidesOnlyTheChildNamedAfterTheMission) {
    DataManager::SetCurrentStageLevel(7);
    engine::GameObject* env = engine::GameObject::Create("Env");
    // "17" and "70" contain the digit 7, so a match on part of the name would hide them too.
    for (const char* name : {"7", "17", "70", "Street"}) {
        engine::GameObject::Create(name, env);
    }
    env->AddComponent<UseEnvParent>();
    Frames(1);
    std::vector<std::string> shown;
    for (const auto& child : env->Children()) {
        if (child->ActiveSelf()) {
            shown.push_back(child->Name());
        }
    }
    EXPECT_THAT(shown, testing::ElementsAre("17", "70", "Street"));
}

// A piece moves under the stage once it, or something below it, has been seen. It keeps its place
// in the world and then sheds the component that was watching for this.
TEST_F(EffectsTest, EnvironmentPiecesMoveUnderTheStageOnceSeen) {
    engine::GameObject* stageEnv = engine::GameObject::Create("StageEnv_");
    // The offset exposes a move that keeps the local position: the tower would end up at x = 13
    // and not at 3.
    stageEnv->GetTransform()->SetPosition({10.0f, 0.0f, 0.0f});
    engine::GameObject* group = engine::GameObject::Create("Shared");
    engine::GameObject* tower = engine::GameObject::Create("Tower", group);
    tower->GetTransform()->SetPosition({3.0f, 4.0f, 5.0f});
    tower->AddComponent<engine::MeshRenderer>();
    engine::GameObject* block = engine::GameObject::Create("Block", group);
    engine::GameObject* roof = engine::GameObject::Create("Roof", block);
    // Block has no renderer of its own; being seen has to reach it from its child's. Hidden has
    // none at all and so stays where it is.
    auto* roofRenderer = roof->AddComponent<engine::MeshRenderer>();
    engine::GameObject* hidden = engine::GameObject::Create("Hidden", group);
    group->AddComponent<EnvBuildSelect>();
    Frames(2);
    for (engine::GameObject* piece : {tower, block, hidden}) {
        EXPECT_NE(piece->GetComponent<EnvBuild>(), nullptr) << piece->Name();
    }

    // The tower's callback is called directly, while the block is reached through its child's
    // renderer being marked as seen. Both ways must lead to the same move.
    tower->GetComponent<EnvBuild>()->OnBecameVisible();
    roofRenderer->MarkSeen();
    Frames(1);
    EXPECT_EQ(tower->Parent(), stageEnv);
    EXPECT_EQ(block->Parent(), stageEnv);
    EXPECT_EQ(hidden->Parent(), group);
    EXPECT_LT(glm::distance(tower->GetTransform()->Position(), glm::vec3(3.0f, 4.0f, 5.0f)), 1e-4f);
    EXPECT_EQ(tower->GetComponent<EnvBuild>(), nullptr);
    EXPECT_EQ(block->GetComponent<EnvBuild>(), nullptr);
    EXPECT_NE(hidden->GetComponent<EnvBuild>(), nullptr);
}

TEST_F(EffectsTest, TheSpinnerTurnsAFullCircleEveryTenSeconds) {
    engine::GameObject* spinner = engine::GameObject::Create("Loading", nullptr, true);
    spinner->AddComponent<UiRotateTween>();
    Frames(1);
    Seconds(2.5);
    // 2.5 s of 10 s is a quarter turn, 90 degrees. By 7.5 s it is 270, and 12.5 s gives 450, which
    // reads as 90 again. A frame turns 1.2 degrees, within the tolerance of 2.
    EXPECT_NEAR(spinner->GetTransform()->EulerAngles().z, 90.0f, 2.0f);
    Seconds(5.0);
    EXPECT_NEAR(spinner->GetTransform()->EulerAngles().z, 270.0f, 2.0f);
    Seconds(5.0);  // 12.5 s: round again
    EXPECT_NEAR(spinner->GetTransform()->EulerAngles().z, 90.0f, 2.0f);
}

class FlowLightTest : public TargetsFixture {
protected:
    // An image with a flow light resting waitTime after sweeping cycleTime.
    FlowLight* Light(float cycleTime, float waitTime) {
        engine::GameObject* badge = engine::GameObject::Create("Badge", nullptr, true);
        image_ = badge->AddComponent<engine::Image>();
        auto* light = badge->AddComponent<FlowLight>();
        // Set after the component is added but before a frame has run, so the first sweep already
        // uses these values.
        light->cycleTime = cycleTime;
        light->waitTime = waitTime;
        return light;
    }
    // Not owned; it points at the image of the badge last made by Light and is null until then.
    engine::Image* image_ = nullptr;
};

TEST_F(FlowLightTest, ItSweepsForItsCycleRestsForItsWaitAndSweepsAgain) {
    // Empties the log first, so the line checked below comes from adding the light.
    LogLines();
    FlowLight* light = Light(1.0f, 2.0f);
    EXPECT_THAT(LogLines(), testing::Contains("maskableGraphic"));
    // Adding the light does not change the image yet. The material is created and put on during
    // the first frame.
    EXPECT_EQ(image_->GetMaterial(), nullptr);
    Frames(1);
    ASSERT_NE(light->imageMat, nullptr);
    EXPECT_EQ(image_->GetMaterial(), light->imageMat);
    EXPECT_EQ(light->imageMat->Name(), "FlowLight");

    // The sweep time as the shader sees it, every frame for 7 s.
    std::vector<float> seen;
    for (int i = 0; i < 7 * 30; ++i) {
        // Sampled before each frame. The fallback of -1 lies outside the sweep, so a property that
        // was not set would stand out.
        seen.push_back(light->imageMat->GetFloat("_MoveTime", -1.0f));
        Frames(1);
    }
    // Each sweep rises from about 0 past 1; then it holds for about 2 s.
    std::vector<int> restarts;
    for (size_t i = 1; i < seen.size(); ++i) {
        // The value only rises or holds within a cycle, so a fall marks the start of a new sweep.
        if (seen[i] < seen[i - 1]) {
            restarts.push_back(static_cast<int>(i));
        }
    }
    // A cycle is 1 s of sweep and 2 s of rest. In 7 s the sweep restarts at about 3 s and 6 s,
    // hence two restarts.
    ASSERT_EQ(restarts.size(), 2u);
    EXPECT_NEAR(restarts[1] - restarts[0], 30 + 60, 3);  // a sweep of 1 s and a rest of 2 s
    // The value held just before the second restart. The frame that ends a sweep may carry it
    // slightly past 1, by about 1/30.
    const float peak = seen[static_cast<size_t>(restarts[1] - 1)];
    EXPECT_GT(peak, 1.0f);
    EXPECT_LT(peak, 1.1f);
    int held = 0;
    for (int i = restarts[0] + 1; i < restarts[1]; ++i) {
        // Counts frames that repeat the value before them, which is the 2 s rest: about 60 of the
        // 90 in a cycle.
        held += seen[static_cast<size_t>(i)] == seen[static_cast<size_t>(i - 1)] ? 1 : 0;
    }
    EXPECT_NEAR(held, 60, 3);
}

TEST_F(FlowLightTest, ItPushesItsClampedInputsAndStopsWhenDisabled) {
    FlowLight* light = Light(1.0f, 0.5f);
    // Two inputs lie outside their range and one inside: 3 must become 1, -1 must become 0, and
    // 0.8 must pass unchanged.
    light->skewRadio = 3.0f;
    light->length = -1.0f;
    light->power = 0.8f;
    Frames(1);
    // A reference to the light's material, read again after the light is disabled and its image no
    // longer uses it.
    const auto& m = *light->imageMat;
    // The clamped value is written back to the field as well as sent to the shader.
    EXPECT_FLOAT_EQ(light->skewRadio, 1.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_SkewRadio"), 1.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Lengthlitandlar"), 0.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Power"), 0.8f);
    // From here on the inputs were not set by the test, so these are the component's defaults as
    // the shader receives them.
    EXPECT_FLOAT_EQ(m.GetFloat("_MoveSpeed"), 5.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_LargeWidth"), 0.003f);
    EXPECT_FLOAT_EQ(m.GetFloat("_LittleWidth"), 0.0003f);
    EXPECT_FLOAT_EQ(m.GetFloat("_WidthRate"), 1.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_HeightRate"), 1.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_XOffset"), 0.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_YOffset"), 0.0f);
    EXPECT_EQ(m.GetVector("_FlowlightColor"), glm::vec4(1.0f, 0.92156863f, 0.015686275f, 1.0f));
    ASSERT_NE(engine::ShaderLibrary::Find(engine::ShaderLibrary::Kind::Ui, "FlowLight"), nullptr);

    // Disabling takes the material off the image at once and stops the sweep time where it stands.
    light->SetEnabled(false);
    EXPECT_EQ(image_->GetMaterial(), nullptr);
    const float stopped = m.GetFloat("_MoveTime");
    Seconds(0.5);
    EXPECT_EQ(m.GetFloat("_MoveTime"), stopped);

    // A short sweep asked for by name ends by itself and takes its material off.
    light->SetEnabled(true);
    light->OnWaitAnim(0.3f);
    EXPECT_EQ(image_->GetMaterial(), light->imageMat);
    Seconds(0.5);
    EXPECT_EQ(image_->GetMaterial(), nullptr);
}

// Without an image the light must run quietly and create no material, even after a full second of
// frames.
TEST_F(FlowLightTest, WithoutAnImageThereIsNoSweep) {
    engine::GameObject* plain = engine::GameObject::Create("Plain", nullptr, true);
    auto* light = plain->AddComponent<FlowLight>();
    Seconds(1.0);
    EXPECT_EQ(light->imageMat, nullptr);
    EXPECT_FALSE(light->image);
}

}  // namespace
}  // namespace targetstest
