#pragma once
// What plays sounds for the audio sources: a device back end or a silent one. A playing sound
// is a voice, numbered by the audio engine (numbers are never reused, so a source never mistakes
// another source's sound for its own).
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // A short name for logs and tests ("silent", "SDL2_mixer").
    virtual const char* Name() const = 0;
    // Starts clip as voice at a volume in [0, 1]; false when the clip cannot be played.
    virtual bool Start(int voice, const AudioClip& clip, bool loop, float volume) = 0;
    // Stops a voice; an unknown or finished voice is ignored.
    virtual void Stop(int voice) = 0;
    // True while the voice is audible or silently running (volume 0 counts as playing).
    virtual bool IsPlaying(int voice) const = 0;
    // Changes the volume of a playing voice.
    virtual void SetVolume(int voice, float volume) = 0;
    // Lets the given seconds of playback pass (the silent back end's clock; a device has its own).
    virtual void Advance(double seconds) = 0;
    // Stops every voice.
    virtual void StopAll() = 0;
};

}  // namespace engine
