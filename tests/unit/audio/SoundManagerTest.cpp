// The sound pool: music exclusivity without restarts, the music and sound switches, reuse of
// finished sources, muting around ads, delayed plays on game time, and the event subscriptions
// of the registered copy only.
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "game/core/EventCenter.h"

namespace audiotest {
namespace {

using SoundManagerTest = AudioFixture;

TEST_F(SoundManagerTest, MergeMusicReplacesEveryOtherTrackAndLoops) {
    SoundManager* manager = MakeManager();
    manager->PlaySound(SoundType::ShootBg);
    // Put the briefing track on beside it by hand: the merge track must stop both.
    engine::AudioSource* extra = manager->GetGameObject()->AddComponent<engine::AudioSource>();
    extra->SetClip(manager->GetAudioClip(SoundType::InforBg));
    extra->SetLoop(true);
    extra->Play();
    manager->audioSources->push_back(extra);
    ASSERT_EQ(Playing(manager), "ShootBg InforBg");

    manager->PlaySound(SoundType::MergeBg);
    EXPECT_EQ(Playing(manager), "MergeBg");
    const auto sources = manager->PooledSources();
    ASSERT_EQ(sources.size(), 2u);
    // The last idle source took the merge track.
    EXPECT_EQ(sources[1]->Clip(), manager->GetAudioClip(SoundType::MergeBg));
    EXPECT_TRUE(sources[1]->Loop());

    // Well past the clip's length the loop still plays.
    Frames(static_cast<int>(kMusicSeconds * 30) + 10);
    EXPECT_EQ(Playing(manager), "MergeBg");
}

TEST_F(SoundManagerTest, RepeatedMusicRequestNeitherRestartsNorAddsSources) {
    SoundManager* manager = MakeManager();
    manager->PlaySound(SoundType::MergeBg);
    const int startsAfterFirst = starts;
    Frames(5);
    manager->PlaySound(SoundType::MergeBg);
    manager->OnMusicBtnClick();
    EXPECT_EQ(starts, startsAfterFirst);
    EXPECT_EQ(manager->PooledSources().size(), 1u);
    EXPECT_EQ(Playing(manager), "MergeBg");
}

TEST_F(SoundManagerTest, MusicSwitchOffKeepsThePlayingTrack) {
    SoundManager* manager = MakeManager();
    manager->PlaySound(SoundType::MergeBg);
    DataManager::SetMusicOn(false);
    manager->PlaySound(SoundType::ShootBg);
    EXPECT_EQ(Playing(manager), "MergeBg");
    // Switching music off is followed by an explicit stop from the options.
    manager->StopSound(SoundType::MergeBg);
    EXPECT_EQ(Playing(manager), "(none)");
    manager->PlaySound(SoundType::MergeBg);
    EXPECT_EQ(Playing(manager), "(none)");
}

TEST_F(SoundManagerTest, SoundSwitchOffSilencesEffectsButNotMusic) {
    SoundManager* manager = MakeManager();
    DataManager::SetSoundOn(false);
    manager->PlaySound(SoundType::MergeBg);
    manager->PlaySound(SoundType::Fire);
    manager->PlaySound(SoundType::Collar);
    EXPECT_EQ(Playing(manager), "MergeBg");
    EXPECT_EQ(manager->PooledSources().size(), 1u);
}

TEST_F(SoundManagerTest, FinishedSourcesAreReusedLastFirst) {
    SoundManager* manager = MakeManager();
    manager->PlaySound(SoundType::Fire);
    manager->PlaySound(SoundType::Collar);
    EXPECT_EQ(Playing(manager), "Fire Collar");
    ASSERT_EQ(manager->PooledSources().size(), 2u);

    Frames(static_cast<int>(kEffectSeconds * 30) + 2);
    ASSERT_EQ(Playing(manager), "(none)");

    manager->PlaySound(SoundType::Diamond);
    const auto sources = manager->PooledSources();
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[1]->Clip(), manager->GetAudioClip(SoundType::Diamond));
    EXPECT_FALSE(sources[0]->IsPlaying());
    EXPECT_FALSE(sources[1]->Loop());
    // A track after that takes the other idle source; still no third one.
    manager->PlaySound(SoundType::ShootBg);
    EXPECT_EQ(Playing(manager), "ShootBg Diamond");
    EXPECT_EQ(manager->PooledSources().size(), 2u);
}

TEST_F(SoundManagerTest, AnEffectPlaysForItsLengthEvenWhileTheGameIsPaused) {
    SoundManager* manager = MakeManager();
    engine::Time::SetTimeScale(0.0f);
    manager->PlaySound(SoundType::Fire);
    Frames(static_cast<int>(kEffectSeconds * 30) - 2);
    EXPECT_EQ(Playing(manager), "Fire");
    Frames(4);
    EXPECT_EQ(Playing(manager), "(none)");
}

TEST_F(SoundManagerTest, AdMutesEverySourceWithoutStoppingIt) {
    SoundManager* manager = MakeManager();
    manager->PlaySound(SoundType::MergeBg);
    manager->PlaySound(SoundType::Fire);
    EventCenter::Broadcast(GameEventType::PauseSound);
    for (const engine::AudioSource* source : manager->PooledSources()) {
        EXPECT_EQ(source->Volume(), 0.0f);
    }
    EXPECT_EQ(Playing(manager), "MergeBg Fire");

    // An effect that starts during the ad reuses a muted source and stays muted.
    Frames(static_cast<int>(kEffectSeconds * 30) + 2);
    manager->PlaySound(SoundType::Collar);
    EXPECT_EQ(Playing(manager), "MergeBg Collar");
    EXPECT_EQ(manager->PooledSources()[1]->Volume(), 0.0f);

    EventCenter::Broadcast(GameEventType::ResumeSound);
    for (const engine::AudioSource* source : manager->PooledSources()) {
        EXPECT_EQ(source->Volume(), 1.0f);
    }
    EXPECT_EQ(Playing(manager), "MergeBg Collar");
}

TEST_F(SoundManagerTest, DelayedPlayWaitsGameTime) {
    SoundManager* manager = MakeManager();
    manager->PlaySound(SoundType::Reloading, 0.2f);
    Frames(4);  // 0.13 s
    EXPECT_EQ(Playing(manager), "(none)");
    Frames(4);  // 0.27 s
    EXPECT_EQ(Playing(manager), "Reloading");

    // A stopped clock holds the wait.
    engine::Time::SetTimeScale(0.0f);
    manager->PlaySound(SoundType::NewWeaponAfter, 1.0f);
    Frames(60);
    EXPECT_EQ(Playing(manager), "(none)");
    engine::Time::SetTimeScale(1.0f);
    Frames(32);
    EXPECT_EQ(Playing(manager), "NewWeaponAfter");
}

TEST_F(SoundManagerTest, OnlyTheRegisteredCopyListensAndItStopsWhenDestroyed) {
    SoundManager* manager = MakeManager();
    engine::GameObject* second = engine::GameObject::Create("SoundManager");
    second->AddComponent<SoundManager>();
    Frames(2);
    EXPECT_EQ(SoundManager::Instance(), manager);
    EXPECT_EQ(EventCenter::ListenerCount(GameEventType::PauseSound), 1);
    EXPECT_EQ(EventCenter::ListenerCount(GameEventType::ResumeSound), 1);

    manager->PlaySound(SoundType::MergeBg);
    engine::GameObject::Destroy(manager->GetGameObject());
    Frames(1);
    EXPECT_EQ(EventCenter::ListenerCount(GameEventType::PauseSound), 0);
    EXPECT_EQ(EventCenter::ListenerCount(GameEventType::ResumeSound), 0);
    // Its sources went with it, and the next ad finds nobody to mute.
    EventCenter::Broadcast(GameEventType::PauseSound);
}

TEST_F(SoundManagerTest, TypesWithoutClipsPlayNothingAndTheFirstRowWins) {
    engine::GameObject* object = engine::GameObject::Create("SoundManager");
    SoundManager* manager = object->AddComponent<SoundManager>();
    manager->audioClipDatas = {{SoundType::Fire, engine::AudioClip::Load("Sounds/Fire")},
                               {SoundType::Fire, engine::AudioClip::Load("Sounds/Collar")},
                               {SoundType::Award, nullptr}};
    // Before any play the pool does not exist, and these do nothing.
    manager->StopSound(SoundType::Fire);
    manager->PauseBg();
    EXPECT_FALSE(manager->audioSources.has_value());

    manager->PlaySound(SoundType::Award);
    manager->PlaySound(SoundType::MergeBg);
    EXPECT_TRUE(manager->audioSources.has_value());
    EXPECT_TRUE(manager->audioSources->empty());

    manager->PlaySound(SoundType::Fire);
    ASSERT_EQ(manager->PooledSources().size(), 1u);
    EXPECT_EQ(manager->PooledSources()[0]->Clip()->Name(), "Fire");
}

}  // namespace
}  // namespace audiotest
