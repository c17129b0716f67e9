/*
 * Connects a scene component to the audio engine through one voice number, where 0 means that
 * nothing was started. Play stops the old voice before starting another, so a source holds one
 * sound at a time.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClipCodec.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

namespace {
const bool audioSourceRegistered = ComponentRegistry::Register<AudioSource>("AudioSource", [](auto& type) {
    type.Setter("clip", &AudioSource::SetClip);
    type.Setter("loop", &AudioSource::SetLoop);
    type.Setter("volume", &AudioSource::SetVolume);
    type.Field("playOnAwake", &AudioSource::playOnAwake);
});
}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves its sound running.
    if (clip != clip_) {
        Stop();
    }
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // NaN and infinities become 0; clamp alone would let NaN through.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    AudioEngine::SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    Stop();
    // Tested after Stop, so a Play that cannot start still ends the previous sound.
    if (!clip_ || !IsActiveAndEnabled()) {
        return;
    }
    voice_ = AudioEngine::Play(*clip_, loop_, volume_);
}

void AudioSource::Stop() {
    AudioEngine::Stop(voice_);
    voice_ = 0;
}

bool AudioSource::IsPlaying() const { return AudioEngine::IsPlaying(voice_); }

void AudioSource::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
