#pragma once
// Lays notes out on a timeline and mixes them down: a dry bus plus sends to a room reverb and a
// ping-pong echo. A music track renders as a seamless loop (every tail that runs past the loop's
// end is folded back onto its start, as if the track had been playing forever); a sound effect
// renders as a one-shot trimmed of its silent end.
#include "dsp/Wave.h"
#include "synth/Instruments.h"

namespace soundgen {

class Mixer {
public:
    // A mix at a tempo (beats per minute) for placing notes by beat.
    explicit Mixer(double bpm = 120.0) : bpm_(bpm) {}

    // Seconds from the start for a position in beats (quarter notes).
    double Beats(double beats) const { return beats * 60.0 / bpm_; }
    // Seconds for a position in bars (of four beats) and sixteenth steps within the bar.
    double Step(int bar, double step) const { return Beats(bar * 4.0 + step / 4.0); }

    // Adds a note at a time (seconds) with a gain, a pan in [-1, 1] and reverb and echo sends.
    void Place(const Sound& sound, double atSeconds, float gain, float pan = 0.0f, float reverb = 0.0f,
               float echo = 0.0f);
    // The reverb's room (0..1), damping (0..1) and return level.
    void SetReverb(float room, float damping, float wet);
    // The echo's repeat time (seconds), feedback, tone (low-pass Hz) and return level.
    void SetEcho(double seconds, float feedback, double tone, float wet);

    // The mix as a loop of exactly loopSeconds, its peak at `peak`.
    Wave RenderLoop(double loopSeconds, float peak) const;
    // The mix as a one-shot, its peak at `peak`; more drive rounds its loudest moments off harder.
    Wave RenderOneShot(float peak, float drive = 1.0f) const;

private:
    // Dry plus echo and reverb returns, without DC.
    Wave MixDown() const;
    static void Finish(Wave& wave, float peak, float drive);

    double bpm_;
    Wave dry_, reverbSend_, echoSend_;
    float room_ = 0.7f, damping_ = 0.5f, reverbWet_ = 0.3f;
    double echoSeconds_ = 0.375;
    float echoFeedback_ = 0.35f;
    double echoTone_ = 3500.0;
    float echoWet_ = 0.3f;
};

}  // namespace soundgen
