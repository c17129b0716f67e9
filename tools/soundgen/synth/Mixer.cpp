#include "synth/Mixer.h"

#include <algorithm>
#include <cmath>

#include "dsp/Biquad.h"
#include "dsp/Delay.h"
#include "dsp/Reverb.h"

namespace soundgen {

namespace {
constexpr double kEchoTail = 5.0;
constexpr double kReverbTail = 5.0;
}  // namespace

void Mixer::Place(const Sound& sound, double atSeconds, float gain, float pan, float reverb, float echo) {
    const auto at = static_cast<std::size_t>(std::lround(std::max(0.0, atSeconds) * kRate));
    dry_.AddMono(sound, at, gain, pan);
    if (reverb > 0.0f) {
        reverbSend_.AddMono(sound, at, gain * reverb, pan);
    }
    if (echo > 0.0f) {
        echoSend_.AddMono(sound, at, gain * echo, pan);
    }
}

void Mixer::SetReverb(float room, float damping, float wet) {
    room_ = room;
    damping_ = damping;
    reverbWet_ = wet;
}

void Mixer::SetEcho(double seconds, float feedback, double tone, float wet) {
    echoSeconds_ = seconds;
    echoFeedback_ = feedback;
    echoTone_ = tone;
    echoWet_ = wet;
}

Wave Mixer::MixDown() const {
    Wave out = dry_;
    Wave reverbIn = reverbSend_;
    if (echoSend_.Frames() > 0) {
        const Wave echoes = Delay(echoSeconds_, echoFeedback_, echoTone_).Process(echoSend_, kEchoTail);
        out.Add(echoes, 0, echoWet_);
        reverbIn.Add(echoes, 0, 0.5f * echoWet_);
    }
    if (reverbIn.Frames() > 0) {
        out.Add(Reverb(room_, damping_).Process(reverbIn, kReverbTail), 0, reverbWet_);
    }
    Biquad dcLeft(Biquad::Type::HighPass, 24, 0.7), dcRight(Biquad::Type::HighPass, 24, 0.7);
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        out.Left()[i] = dcLeft.Process(out.Left()[i]);
        out.Right()[i] = dcRight.Process(out.Right()[i]);
    }
    return out;
}

void Mixer::Finish(Wave& wave, float peak, float drive) {
    const float p = wave.Peak();
    if (p <= 0.0f) {
        return;
    }
    // Into full scale, round off the few highest peaks, then down to the wanted level.
    wave.Scale(1.15f / p);
    wave.SoftClip(drive);
    wave.Scale(peak / wave.Peak());
}

Wave Mixer::RenderLoop(double loopSeconds, float peak) const {
    Wave out = MixDown();
    // Everything here is linear, so folding the tails now is exact; the saturation after it acts
    // sample by sample and keeps the seam seamless.
    out.FoldLoop(static_cast<std::size_t>(std::lround(loopSeconds * kRate)));
    Finish(out, peak, 1.0f);
    return out;
}

Wave Mixer::RenderOneShot(float peak, float drive) const {
    Wave out = MixDown();
    // Cut where the tail has sunk about 54 dB below the peak, easing the last of it out.
    out.TrimSilence(out.Peak() * 2e-3f);
    out.FadeIn(0.0007);
    out.FadeOut(std::min(0.25, out.Seconds() * 0.3));
    Finish(out, peak, drive);
    return out;
}

}  // namespace soundgen
