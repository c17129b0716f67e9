/*
 * Forwards playback calls to one process-wide back end and hands out the voice numbers. Init tries
 * the device and otherwise keeps the silent back end that Shutdown has just put in place; Backend
 * creates a silent one when none exists, so a call before Init also works. FrameStart drives the
 * clock of whichever back end is in use.
 */
#include "engine/audio/AudioEngine.h"

#include <memory>
#include <string>

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
std::unique_ptr<AudioBackend> g_backend;
bool g_silent = true;
int g_nextVoice = 1;

void UseSilent() {
    g_backend = std::make_unique<SilentAudioBackend>();
    g_silent = true;
}

}  // namespace

void AudioEngine::Init(bool headless) {
    Shutdown();
    if (headless) {
        return;
    }
    std::string problem;
    if (auto device = MixerAudioBackend::Open(problem)) {
        g_backend = std::move(device);
        g_silent = false;
        return;
    }
    Log::Write("Audio: no audio device (" + problem + "), playing silently");
}

void AudioEngine::Shutdown() {
    if (g_backend) {
        g_backend->StopAll();
    }
    // The device closes as its back end goes.
    UseSilent();
}

void AudioEngine::UseBackend(std::unique_ptr<AudioBackend> backend) {
    Shutdown();
    // A null back end is allowed here: Backend() replaces it with a silent one at its next call.
    g_backend = std::move(backend);
    g_silent = true;
}

AudioBackend& AudioEngine::Backend() {
    if (!g_backend) {
        UseSilent();
    }
    return *g_backend;
}

bool AudioEngine::IsSilent() {
    Backend();
    return g_silent;
}

int AudioEngine::Play(const AudioClip& clip, bool loop, float volume) {
    // Numbering starts at 1, leaving 0 to mean no voice; a failed start still uses up its number.
    const int voice = g_nextVoice++;
    return Backend().Start(voice, clip, loop, volume) ? voice : 0;
}

void AudioEngine::Stop(int voice) {
    if (voice != 0) {
        Backend().Stop(voice);
    }
}

bool AudioEngine::IsPlaying(int voice) { return voice != 0 && Backend().IsPlaying(voice); }

void AudioEngine::SetVolume(int voice, float volume) {
    if (voice != 0) {
        Backend().SetVolume(voice, volume);
    }
}

void AudioEngine::FrameStart() {
    // Lets the silent back end's voices run out with the frames.
    if (g_backend) {
        g_backend->Advance(Time::UnscaledDeltaTime());
    }
}

}  // namespace engine
