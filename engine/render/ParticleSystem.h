#pragma once
// A particle effect on an object: emits small camera-facing quads (a sprite or a soft dot)
// in bursts and at a rate, each living a while, thrown with a start speed and spread, pulled
// by gravity, changing size and colour over its life, in the object's local space or in the
// world. All particles of one system draw in one draw call. Play starts emitting (and
// restarts a finished effect), Stop ends emission and lets live particles fade out;
// IsPlaying is true while emitting or while particles are alive.
#include "engine/scene/Component.h"

namespace engine {

class ParticleSystem : public Component {
public:
    const char* TypeName() const override { return "ParticleSystem"; }

    // Starts (or restarts) the effect.
    void Play();
    // Stops emitting; live particles finish their lives.
    void Stop();
    // Emitting, or particles still alive.
    bool IsPlaying() const { return playing_; }

private:
    bool playing_ = false;
};

}  // namespace engine
