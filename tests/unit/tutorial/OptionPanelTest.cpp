// The options panel on its real template, opened through the panel stack: the switches with
// their off marks, the quality marks, the mission number, the music track, the iPhone layout,
// closing and the way to mission selection.
#include <functional>
#include <string>

#include "TutorialFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "game/audio/OptionPanel.h"
#include "game/audio/SoundManager.h"
#include "game/core/EventCenter.h"

namespace {

using tutorialtest::TutorialFixture;

// Each test opens the panel through the stack, taps its real buttons and compares three things:
// the marks shown, the values DataManager returns and, for music, what the SoundManager plays.
class OptionPanelTest : public TutorialFixture {
protected:
    // The platform and the audio backend outlive a single test, so they are reset here, which also
    // happens after a failed check. Audio is shut down last, so that anything running in the base
    // clean-up still finds it.
    void TearDown() override {
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        TutorialFixture::TearDown();
        engine::AudioEngine::Shutdown();
    }

    // Returns null if another panel is on top. The frame lets the panel settle before a test reads
    // or taps it. After a pop, a second call gives the same object again.
    OptionPanel* Open() {
        UIManager::Instance()->PushPanel(UIPanelType::OptionPanel);
        auto* panel = dynamic_cast<OptionPanel*>(UIManager::Instance()->GetPeekPanel());
        Frames(1);
        return panel;
    }

    // Whether a switch's off mark (its first child) shows.
    static bool OffMark(const engine::Handle<engine::Button>& button) {
        // Relies on the template keeping the mark as the button's first child. It also reads false
        // while the panel itself is hidden, so it only means something with the panel open.
        return button->GetTransform()->GetChild(0)->GetGameObject()->ActiveInHierarchy();
    }
    static bool Shown(const engine::Handle<engine::GameObject>& o) { return o->ActiveInHierarchy(); }
    // Fast, good and best in fixed places, so "-G-" also proves that the other two are off; two
    // marks lit at once would read "FG-".
    static std::string Marks(OptionPanel* p) {
        return std::string(Shown(p->fastImg) ? "F" : "-") + (Shown(p->goodImg) ? "G" : "-") + (Shown(p->bestImg) ? "B" : "-");
    }
    void TapButton(const engine::Handle<engine::Button>& button) { Tap(Centre(button->GetGameObject())); }
};

TEST_F(OptionPanelTest, FirstLaunchShowsEverythingOnAndGoodQuality) {
    // The mission number is set before opening because the panel takes it over as it opens. No
    // switch or quality is set, so those checks see the defaults.
    DataManager::SetCurrentStageLevel(7);
    OptionPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(OffMark(panel->soundBtn));
    EXPECT_FALSE(OffMark(panel->musicBtn));
    EXPECT_FALSE(OffMark(panel->vibrationBtn));
    EXPECT_EQ(Marks(panel), "-G-");
    EXPECT_EQ(panel->levelTxt->GetText(), "7");
    EXPECT_TRUE(Shown(panel->qualityBox));
}

TEST_F(OptionPanelTest, EachSwitchFlipsItsSettingAndItsOffMark) {
    struct Case {
        const char* name;
        // A pointer to member, so the table can be built before the panel exists; panel->*c.button
        // then picks the button.
        engine::Handle<engine::Button> OptionPanel::*button;
        std::function<bool()> stored;
    };
    const Case cases[] = {
        {"sound", &OptionPanel::soundBtn, [] { return DataManager::SoundOn(); }},
        {"music", &OptionPanel::musicBtn, [] { return DataManager::MusicOn(); }},
        {"vibration", &OptionPanel::vibrationBtn, [] { return DataManager::VibrationOn(); }},
    };
    OptionPanel* panel = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TapButton(panel->*c.button);
        EXPECT_FALSE(c.stored());
        EXPECT_TRUE(OffMark(panel->*c.button));
        // The second tap restores the setting, so each case starts with everything on.
        TapButton(panel->*c.button);
        EXPECT_TRUE(c.stored());
        EXPECT_FALSE(OffMark(panel->*c.button));
    }
    // Only the switch tapped changed.
    TapButton(panel->musicBtn);
    EXPECT_TRUE(DataManager::SoundOn());
    EXPECT_TRUE(DataManager::VibrationOn());
    EXPECT_FALSE(OffMark(panel->soundBtn));
    EXPECT_TRUE(OffMark(panel->musicBtn));
}

TEST_F(OptionPanelTest, TheChosenQualityIsStoredAndMarkedAlone) {
    OptionPanel* panel = Open();
    // Good is the default, so it is tapped last: tapped first, it would change nothing and prove
    // nothing.
    TapButton(panel->fastBtn);
    EXPECT_EQ(DataManager::_QuilityLevel(), QuilityLevel::Fast);
    EXPECT_EQ(Marks(panel), "F--");
    TapButton(panel->bestBtn);
    EXPECT_EQ(DataManager::_QuilityLevel(), QuilityLevel::Best);
    EXPECT_EQ(Marks(panel), "--B");
    TapButton(panel->goodBtn);
    // Read from the store directly: the level is kept as its name, not as a number.
    EXPECT_EQ(engine::KeyValueStore::GetString("QuilityLevel"), "Good");
    EXPECT_EQ(Marks(panel), "-G-");
}

TEST_F(OptionPanelTest, ReopeningShowsWhatTheStoreHoldsNow) {
    OptionPanel* panel = Open();
    UIManager::Instance()->PopPanel();
    // These values change behind the closed panel's back. As the same object is reopened, it must
    // read them again on every opening and not only when it is created.
    DataManager::SetSoundOn(false);
    DataManager::SetVibrationOn(false);
    DataManager::Set_QuilityLevel(QuilityLevel::Best);
    DataManager::SetCurrentStageLevel(12);
    EXPECT_EQ(Open(), panel);
    EXPECT_TRUE(OffMark(panel->soundBtn));
    EXPECT_FALSE(OffMark(panel->musicBtn));
    EXPECT_TRUE(OffMark(panel->vibrationBtn));
    EXPECT_EQ(Marks(panel), "--B");
    EXPECT_EQ(panel->levelTxt->GetText(), "12");
}

TEST_F(OptionPanelTest, TheMusicSwitchStopsAndRestartsTheMergeTrack) {
    // The silent backend is in place before the SoundManager exists, so the test needs no sound
    // device.
    engine::AudioEngine::UseBackend(std::make_unique<engine::SilentAudioBackend>());
    SoundManager* sound = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    sound->audioClipDatas.push_back({SoundType::MergeBg, engine::AudioClip::Load("Sounds/MergeBg")});
    sound->audioClipDatas.push_back({SoundType::Collar, engine::AudioClip::Load("Sounds/Collar")});
    Frames(1);
    sound->PlaySound(SoundType::MergeBg);
    // Without a track playing here, the empty list after the first tap would prove nothing.
    ASSERT_EQ(sound->PlayingSoundTypes(), (std::vector<SoundType>{SoundType::MergeBg}));

    OptionPanel* panel = Open();
    TapButton(panel->musicBtn);
    EXPECT_TRUE(sound->PlayingSoundTypes().empty());
    TapButton(panel->musicBtn);
    // The test does not call PlaySound again, so switching music on must itself restart the track.
    EXPECT_EQ(sound->PlayingSoundTypes(), (std::vector<SoundType>{SoundType::MergeBg}));
    // The sound switch leaves the music alone.
    TapButton(panel->soundBtn);
    EXPECT_EQ(sound->PlayingSoundTypes(), (std::vector<SoundType>{SoundType::MergeBg}));
}

// No SoundManager is created here; the setting and its mark must change all the same.
TEST_F(OptionPanelTest, WithoutASoundManagerTheMusicSwitchStillWorks) {
    OptionPanel* panel = Open();
    TapButton(panel->musicBtn);
    EXPECT_FALSE(DataManager::MusicOn());
    EXPECT_TRUE(OffMark(panel->musicBtn));
}

TEST_F(OptionPanelTest, AnIPhoneHidesTheQualityChoice) {
    // Set before opening, since the layout for the platform is chosen as the panel opens.
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    OptionPanel* panel = Open();
    EXPECT_FALSE(Shown(panel->qualityBox));
    EXPECT_FALSE(panel->fastBtn->GetGameObject()->ActiveInHierarchy());
}

TEST_F(OptionPanelTest, CloseLeavesAndMissionsAsksForTheSelection) {
    int asked = 0;
    const CallBack<> count([&asked] { ++asked; });
    // The callback writes to the local variable asked, so it must be removed before the test
    // returns. The checks in between are non-fatal, so the removal is reached even if one fails.
    EventCenter::AddListener(GameEventType::ShowSelectStagePanelClick, count);
    OptionPanel* panel = Open();
    TapButton(panel->showSelectStageBtn);
    EXPECT_EQ(asked, 1);
    // The button only raises the event; the panel stays on the stack until it is closed.
    EXPECT_EQ(UIManager::Instance()->PanelStackCount(), 1);
    TapButton(panel->closeBtn);
    EXPECT_EQ(UIManager::Instance()->PanelStackCount(), 0);
    // Closing deactivates the panel without destroying it, which is why the pointer can still be
    // used.
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
    EventCenter::RemoveListener(GameEventType::ShowSelectStagePanelClick, count);
}

}  // namespace
