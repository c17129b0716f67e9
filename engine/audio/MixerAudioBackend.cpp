/*
 * Plays voices on SDL2_mixer channels. Open starts the audio subsystem, the device and the first
 * channels in that order, and the destructor closes the device before the subsystem. Start takes
 * the decoded clip from the cache or loads it, finds an idle channel and records the voice in
 * channelVoice_; the calls that take a voice look it up there, so one whose channel was taken over
 * is no longer found.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AlsaQuiet.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kFrequency = 44100;
constexpr int kChannelsOut = 2;
constexpr int kBufferFrames = 1024;
constexpr int kInitialChannels = 16;

// Maps [0, 1] to the mixer's integer scale, where MIX_MAX_VOLUME is 128: 0.5 gives 64.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& problem) {
    // The silent handler has to be in place before SDL probes for a device, or the probe's
    // messages would still appear.
    AlsaQuiet::Install();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannelsOut, kBufferFrames) != 0) {
        problem = Mix_GetError();
        // Balances the SDL_InitSubSystem above, as no object exists yet whose destructor would.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    backend->channelVoice_.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    // Halted first, so that no channel still plays a chunk while it is freed.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_) {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
    }
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const AudioClip& clip) {
    const std::string key = clip.File().string();
    if (const auto it = chunks_.find(key); it != chunks_.end()) {
        return it->second;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
    if (chunk == nullptr) {
        Log::Warn("Audio: cannot decode " + clip.Path() + " (" + Mix_GetError() + ")");
    }
    chunks_[key] = chunk;  // a failure is remembered too, so it is reported once
    return chunk;
}

int MixerAudioBackend::FreeChannel() {
    // A finished voice's number stays in channelVoice_, so the mixer is asked which channels are
    // idle.
    for (size_t c = 0; c < channelVoice_.size(); ++c) {
        if (Mix_Playing(static_cast<int>(c)) == 0) {
            return static_cast<int>(c);
        }
    }
    const size_t before = channelVoice_.size();
    // Doubles the channels, 16 to 32 for example; the first new index equals the old count, here
    // 16.
    const int now = Mix_AllocateChannels(static_cast<int>(std::max<size_t>(before * 2, kInitialChannels)));
    if (now <= static_cast<int>(before)) {
        return -1;
    }
    channelVoice_.resize(static_cast<size_t>(now), 0);
    return static_cast<int>(before);
}

int MixerAudioBackend::ChannelOf(int voice) const {
    const auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    return it == channelVoice_.end() ? -1 : static_cast<int>(it - channelVoice_.begin());
}

bool MixerAudioBackend::Start(int voice, const AudioClip& clip, bool loop, float volume) {
    if (!clip.IsReadable()) {
        return false;
    }
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) {
        return false;
    }
    const int channel = FreeChannel();
    if (channel < 0) {
        return false;
    }
    // Volume first, so the first buffer is already mixed at the right level.
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        return false;
    }
    // Overwriting the entry retires the channel's previous voice: ChannelOf returns -1 for it from
    // here on.
    channelVoice_[static_cast<size_t>(channel)] = voice;
    return true;
}

void MixerAudioBackend::Stop(int voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        channelVoice_[static_cast<size_t>(channel)] = 0;
    }
}

bool MixerAudioBackend::IsPlaying(int voice) const {
    const int channel = ChannelOf(voice);
    // A clip that ended by itself still has its entry, so the channel's own state is needed too.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_Volume(channel, MixerVolume(volume));
    }
}

void MixerAudioBackend::StopAll() {
    Mix_HaltChannel(-1);
    std::fill(channelVoice_.begin(), channelVoice_.end(), 0);
}

}  // namespace engine
