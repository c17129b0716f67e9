#pragma once
// The back end of runs without an audio device (headless runs, or no device opened): nothing is
// heard, but each voice counts as playing for its clip's length, or until stopped when it
// loops, so the game and its scripts see the same playing sounds as on a device.
#include <map>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend : public AudioBackend {
public:
    // "silent".
    const char* Name() const override { return "silent"; }
    // Counts the voice as playing for the clip's length; a clip of length 0 does not play.
    bool Start(int voice, const AudioClip& clip, bool loop, float volume) override;
    // Forgets the voice.
    void Stop(int voice) override;
    // True until the voice's time runs out or it is stopped.
    bool IsPlaying(int voice) const override;
    // Nothing is heard, so the volume does not matter.
    void SetVolume(int voice, float volume) override;
    // Ends the voices whose remaining time has run out; looping voices go on.
    void Advance(double seconds) override;
    // Forgets every voice.
    void StopAll() override;

private:
    struct Voice {
        double remaining = 0.0;
        bool loop = false;
    };
    std::map<int, Voice> voices_;
};

}  // namespace engine
