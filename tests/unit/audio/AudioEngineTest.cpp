// Clips, sources and back ends: lengths from WAV headers (and damaged files that must not
// crash), clips named in template files, and the device back end with its fall-back to silence.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "AudioFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/AssetError.h"
#include "engine/scene/Prefab.h"

namespace audiotest {
namespace {

using AudioEngineTest = AudioFixture;

struct HeaderCase {
    const char* name;
    int rate;
    int channels;
    std::uint32_t frames;
    std::int64_t claimedBytes;  // -1: the true size
    double length;
};

TEST_F(AudioEngineTest, LengthComesFromTheHeader) {
    const HeaderCase cases[] = {
        {"Mono", 8000, 1, 4000, -1, 0.5},
        {"Stereo", 44100, 2, 22050, -1, 0.5},
        // A header claiming more than the file holds: only what is there counts.
        {"Truncated", 8000, 1, 800, 1 << 30, 0.1},
        // A streamed file that never filled its size in.
        {"Unsized", 8000, 1, 1600, 0xFFFFFFFF, 0.2},
        {"Empty", 8000, 1, 0, -1, 0.0},
    };
    for (const HeaderCase& c : cases) {
        WriteWav(base_ / "assets" / "Test" / (std::string(c.name) + ".wav"), c.rate, c.channels, c.frames, c.claimedBytes);
        const auto clip = engine::AudioClip::Load(std::string("Test/") + c.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_NEAR(clip->Length(), c.length, 1e-9) << c.name;
        EXPECT_EQ(clip->IsReadable(), c.length > 0.0) << c.name;
    }
}

TEST_F(AudioEngineTest, UnreadableFilesGiveSilentClipsAndOneLogLine) {
    std::filesystem::create_directories(base_ / "assets" / "Test");
    std::ofstream(base_ / "assets" / "Test" / "Text.wav") << "not a sound at all";
    std::ofstream(base_ / "assets" / "Test" / "Short.wav") << "RIF";
    for (const char* path : {"Test/Text", "Test/Short", "Test/Missing"}) {
        LogLines();
        const auto clip = engine::AudioClip::Load(path);
        ASSERT_NE(clip, nullptr);
        EXPECT_FALSE(clip->IsReadable()) << path;
        EXPECT_EQ(LogLines().size(), 1u) << path;
        // Loaded again: the same clip, no new line.
        EXPECT_EQ(engine::AudioClip::Load(path), clip);
        EXPECT_TRUE(LogLines().empty());
    }
    EXPECT_EQ(engine::AudioClip::Load(""), nullptr);
    EXPECT_THROW(engine::AudioClip::Load("../Outside"), engine::AssetError);
}

TEST_F(AudioEngineTest, SourcePlaysForTheClipLengthAndStops) {
    engine::AudioSource* source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    source->Play();  // no clip: nothing
    EXPECT_FALSE(source->IsPlaying());

    source->SetClip(engine::AudioClip::Load("Sounds/Fire"));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->SetVolume(7.0f);
    EXPECT_EQ(source->Volume(), 1.0f);
    // A disabled source falls silent and does not start.
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioEngineTest, SceneFilesNameClipsAndSoundTypes) {
    std::ofstream(base_ / "assets" / "Manager.json") << R"({ "name": "Manager", "components": [ {
        "type": "SoundManager", "DontDestroy": true,
        "audioClipDatas": [ { "soundType": "MergeBg", "audioClip": "Sounds/MergeBg" },
                            { "soundType": 7, "audioClip": "Sounds/Fire" },
                            { "soundType": "Award", "audioClip": null } ] } ] })";
    engine::Resources::ClearCache();
    engine::GameObject* object = engine::Prefab::Instantiate("Manager");
    const SoundManager* manager = object->GetComponent<SoundManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->audioClipDatas.size(), 3u);
    EXPECT_EQ(manager->audioClipDatas[0].soundType, SoundType::MergeBg);
    EXPECT_EQ(manager->audioClipDatas[0].audioClip, engine::AudioClip::Load("Sounds/MergeBg"));
    EXPECT_EQ(manager->audioClipDatas[1].soundType, SoundType::Fire);
    EXPECT_EQ(manager->audioClipDatas[2].audioClip, nullptr);
}

TEST_F(AudioEngineTest, MalformedClipRowsFailNamingTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "soundType": "Bang", "audioClip": "Sounds/Fire" })", "audioClipDatas[0].soundType"},
        {R"({ "audioClip": "Sounds/Fire" })", "audioClipDatas[0].soundType"},
        {R"({ "soundType": "Fire", "clip": "Sounds/Fire" })", "audioClipDatas[0].clip"},
        {R"({ "soundType": "Fire", "audioClip": 3 })", "audioClipDatas[0].audioClip"},
        {R"({ "soundType": "Fire", "audioClip": "../Fire" })", "audioClipDatas[0].audioClip"},
    };
    for (const auto& [row, field] : cases) {
        std::ofstream(base_ / "assets" / "Bad.json")
            << R"({ "name": "Bad", "components": [ { "type": "SoundManager", "audioClipDatas": [ )" << row << " ] } ] }";
        engine::Resources::ClearCache();
        try {
            engine::Prefab::Instantiate("Bad");
            ADD_FAILURE() << "no error for " << row;
        } catch (const engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(field), std::string::npos) << e.what();
        }
    }
}

// The device path: SDL's dummy driver plays without a sound card and reports channels busy.
TEST_F(AudioEngineTest, DeviceBackendPlaysLoopsAndStops) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::AudioEngine::Init(false);
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_FALSE(engine::AudioEngine::IsSilent()) << "SDL's dummy audio driver did not open";
    EXPECT_STREQ(engine::AudioEngine::Backend().Name(), "SDL2_mixer");

    WriteWav(base_ / "assets" / "Test" / "Long.wav", 44100, 2, 44100 * 20);
    const auto clip = engine::AudioClip::Load("Test/Long");
    engine::GameObject* speaker = engine::GameObject::Create("Speaker");
    std::vector<engine::AudioSource*> sources;
    // More sources than the mixer starts with channels: each still gets its own.
    for (int i = 0; i < 20; ++i) {
        engine::AudioSource* source = speaker->AddComponent<engine::AudioSource>();
        source->SetClip(clip);
        source->SetLoop(i % 2 == 0);
        source->Play();
        sources.push_back(source);
    }
    for (const engine::AudioSource* source : sources) {
        EXPECT_TRUE(source->IsPlaying());
    }
    sources[3]->Stop();
    EXPECT_FALSE(sources[3]->IsPlaying());
    EXPECT_TRUE(sources[4]->IsPlaying());
    // A stopped source's channel goes to the next sound; the old owner stays stopped.
    sources[3]->Play();
    EXPECT_TRUE(sources[3]->IsPlaying());
    engine::AudioEngine::Shutdown();
    EXPECT_FALSE(sources[0]->IsPlaying());
}

TEST_F(AudioEngineTest, NoDeviceFallsBackToSilenceWithOneLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogLines();
    engine::AudioEngine::Init(false);
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_TRUE(engine::AudioEngine::IsSilent());
    EXPECT_STREQ(engine::AudioEngine::Backend().Name(), "silent");
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("Audio: no audio device", 0), 0u) << lines[0];

    // And the game goes on: sounds still count as playing for their length.
    engine::AudioSource* source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    source->SetClip(engine::AudioClip::Load("Sounds/Fire"));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
}  // namespace audiotest
