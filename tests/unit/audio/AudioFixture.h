#pragma once
// The common ground of the audio tests: a throw-away assets folder holding a short WAV for
// every sound type (effects 0.5 s, music 3 s), the silent back end wrapped so tests can count
// the sounds it was asked to start, an in-memory store with every switch on, and real frames
// of 1/30 s through the frame loop.
#include "support/EngineState.h"
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/platform/FrameLoop.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/audio/SoundType.h"
#include "game/core/DataManager.h"

namespace audiotest {

// The silent back end, also counting the voices it was asked to start.
class CountingBackend : public engine::SilentAudioBackend {
public:
    explicit CountingBackend(int* starts) : starts_(starts) {}
    bool Start(int voice, const engine::AudioClip& clip, bool loop, float volume) override {
        ++*starts_;
        return SilentAudioBackend::Start(voice, clip, loop, volume);
    }

private:
    int* starts_;
};

// Writes a 16-bit PCM WAV of silence; dataBytes overrides the size the header claims.
inline void WriteWav(const std::filesystem::path& file, int rate, int channels, std::uint32_t frames,
                     std::int64_t dataBytes = -1) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = frames * static_cast<std::uint32_t>(channels) * 2;
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * channels * 2));
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    out.write("data", 4);
    u32(dataBytes < 0 ? bytes : static_cast<std::uint32_t>(dataBytes));
    const std::vector<char> silence(bytes, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

class AudioFixture : public ::testing::Test {
protected:
    static constexpr double kEffectSeconds = 0.5;
    static constexpr double kMusicSeconds = 3.0;
    static constexpr int kRate = 8000;

    void SetUp() override {
        engine::Log::SetEcho(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "sf-audiotest-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        base_ = pattern;
        previousRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(base_ / "assets");
        engine::AudioClip::ClearCache();
        for (int t = 0; t < SoundTypeCount; ++t) {
            const auto type = static_cast<SoundType>(t);
            const double seconds = IsMusic(type) ? kMusicSeconds : kEffectSeconds;
            WriteWav(base_ / "assets" / "Sounds" / (ToString(type) + ".wav"), kRate, 1,
                     static_cast<std::uint32_t>(seconds * kRate));
        }
        engine::AudioEngine::UseBackend(std::make_unique<CountingBackend>(&starts));
        engine::KeyValueStore::Close();
        engine::KeyValueStore::DeleteAll();
        DataManager::ResetRunState();
        engine::Time::Reset();
        engine::FrameLoop::Reset();
        engine::Log::TakeCollected();
    }

    void TearDown() override {
        ResetEngineState();
        engine::AudioEngine::Shutdown();
        engine::AudioClip::ClearCache();
        engine::Resources::SetRoot(previousRoot_);
        std::error_code ec;
        std::filesystem::remove_all(base_, ec);
    }

    // A sound manager with one clip per sound type, started (so it listens to the ad events).
    SoundManager* MakeManager() {
        engine::GameObject* object = engine::GameObject::Create("SoundManager");
        SoundManager* manager = object->AddComponent<SoundManager>();
        for (int t = 0; t < SoundTypeCount; ++t) {
            const auto type = static_cast<SoundType>(t);
            manager->audioClipDatas.push_back({type, engine::AudioClip::Load("Sounds/" + ToString(type))});
        }
        Frames(1);
        return manager;
    }

    // Runs frames of 1/30 s.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::FrameLoop::RunFrame(1.0 / 30.0);
        }
    }

    // "MergeBg Fire": the manager's playing sound types in pool order, or "(none)".
    static std::string Playing(SoundManager* manager) {
        std::string line;
        for (const SoundType type : manager->PlayingSoundTypes()) {
            line += (line.empty() ? "" : " ") + ToString(type);
        }
        return line.empty() ? "(none)" : line;
    }

    // The debug log lines written since the last look.
    static std::vector<std::string> LogLines() { return engine::Log::TakeCollected(); }

    std::filesystem::path base_;
    std::filesystem::path previousRoot_;
    int starts = 0;
};

}  // namespace audiotest
