#pragma once
// The audio service of the engine: it owns the back end that audio sources play through. Init
// opens the device (SDL2_mixer) unless the run is headless; when no device opens the game
// plays silently, with one log line, and never fails to start. Before Init and after Shutdown
// the silent back end serves, so sources work in tests and tools without set-up.
//
// The silent back end runs on unscaled frame time: a real device goes on playing while the
// game is paused (time scale 0), and the silent one must report the same playing sounds.
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioEngine {
public:
    // Chooses the back end: silent when headless or when no device opens, else the device.
    static void Init(bool headless);
    // The frame loop calls this at each frame's start: the silent back end's voices run out
    // with the frames.
    static void FrameStart();
    // Stops every voice and closes the device; the silent back end serves from then on.
    static void Shutdown();

    // Puts a back end of the caller's in place of the current one (tests).
    static void UseBackend(std::unique_ptr<AudioBackend> backend);
    // The back end in use ("silent" or "SDL2_mixer" by Name()).
    static AudioBackend& Backend();
    // True when nothing is heard (headless, no device, or not initialised).
    static bool IsSilent();

    // Starts a clip; returns its voice number, or 0 when it does not play.
    static int Play(const AudioClip& clip, bool loop, float volume);
    // Stops a voice (0 and finished voices are ignored).
    static void Stop(int voice);
    // True while the voice plays.
    static bool IsPlaying(int voice);
    // Changes a playing voice's volume.
    static void SetVolume(int voice, float volume);
};

}  // namespace engine
