#include "engine/audio/SilentAudioBackend.h"

namespace engine {

bool SilentAudioBackend::Start(int voice, const AudioClip& clip, bool loop, float /*volume*/) {
    if (!clip.IsReadable()) {
        return false;
    }
    voices_[voice] = Voice{clip.Length(), loop};
    return true;
}

void SilentAudioBackend::Stop(int voice) { voices_.erase(voice); }

bool SilentAudioBackend::IsPlaying(int voice) const { return voices_.contains(voice); }

void SilentAudioBackend::SetVolume(int /*voice*/, float /*volume*/) {}

void SilentAudioBackend::Advance(double seconds) {
    // A tiny tolerance, so a clip of exactly N frames ends on its Nth frame despite rounding.
    constexpr double kEpsilon = 1e-9;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (!v.loop) {
            v.remaining -= seconds;
            if (v.remaining <= kEpsilon) {
                it = voices_.erase(it);
                continue;
            }
        }
        ++it;
    }
}

void SilentAudioBackend::StopAll() { voices_.clear(); }

}  // namespace engine
