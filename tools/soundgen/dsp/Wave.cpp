/*
 * Edits two channel vectors in place. Methods that change the length resize both channels
 * together, since Frames reads the left one alone. Mixing and loop folding first grow the wave
 * with silence, so sounds may be added past its current end.
 */
#include "dsp/Wave.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

void Wave::Reserve(std::size_t frames) {
    if (frames > Frames()) {
        left_.resize(frames, 0.0f);
        right_.resize(frames, 0.0f);
    }
}

void Wave::Truncate(std::size_t frames) {
    if (frames < Frames()) {
        left_.resize(frames);
        right_.resize(frames);
    }
}

void Wave::AddMono(const std::vector<float>& sound, std::size_t at, float gain, float pan) {
    Reserve(at + sound.size());
    // Pan becomes an angle from 0 to a quarter turn, and cosine and sine keep the total power
    // constant. The factor 1.414 makes the centre gain 1 on each side, so a hard pan reaches 1.414
    // on one side.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * 3.14159265f;
    const float gl = gain * std::cos(angle) * 1.41421356f;
    const float gr = gain * std::sin(angle) * 1.41421356f;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        left_[at + i] += sound[i] * gl;
        right_[at + i] += sound[i] * gr;
    }
}

void Wave::Add(const Wave& other, std::size_t at, float gain) {
    Reserve(at + other.Frames());
    for (std::size_t i = 0; i < other.Frames(); ++i) {
        left_[at + i] += other.left_[i] * gain;
        right_[at + i] += other.right_[i] * gain;
    }
}

float Wave::Peak() const {
    float peak = 0.0f;
    for (std::size_t i = 0; i < Frames(); ++i) {
        peak = std::max({peak, std::fabs(left_[i]), std::fabs(right_[i])});
    }
    return peak;
}

void Wave::Scale(float gain) {
    for (std::size_t i = 0; i < Frames(); ++i) {
        left_[i] *= gain;
        right_[i] *= gain;
    }
}

void Wave::FoldLoop(std::size_t loopFrames) {
    Reserve(loopFrames);
    // With a loop of 100 frames, frame 250 is added to frame 50, so a tail longer than the loop
    // wraps round more than once.
    for (std::size_t i = loopFrames; i < Frames(); ++i) {
        left_[i % loopFrames] += left_[i];
        right_[i % loopFrames] += right_[i];
    }
    Truncate(loopFrames);
}

void Wave::TrimSilence(float threshold) {
    std::size_t end = Frames();
    // A frame is dropped when both channels are below the threshold; one louder side is enough to
    // keep it.
    while (end > 0 && std::fabs(left_[end - 1]) < threshold && std::fabs(right_[end - 1]) < threshold) {
        --end;
    }
    Truncate(std::min(Frames(), end + static_cast<std::size_t>(0.01 * kRate)));
}

void Wave::FadeIn(double seconds) {
    const std::size_t n = std::min(Frames(), static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < n; ++i) {
        // The gain would reach 1 at frame n, so the ramp joins the untouched part without a step.
        const float g = static_cast<float>(i) / static_cast<float>(n);
        left_[i] *= g;
        right_[i] *= g;
    }
}

void Wave::FadeOut(double seconds) {
    const std::size_t n = std::min(Frames(), static_cast<std::size_t>(seconds * kRate));
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = Frames() - n + k;
        // Using k + 1 brings the very last frame down to 0.
        const float g = 0.5f + 0.5f * std::cos(3.14159265f * static_cast<float>(k + 1) / static_cast<float>(n));
        left_[i] *= g;
        right_[i] *= g;
    }
}

void Wave::SoftClip(float drive) {
    // Makes an input of 1 come out as 1 again after the tanh.
    const float norm = 1.0f / std::tanh(drive);
    for (std::size_t i = 0; i < Frames(); ++i) {
        left_[i] = std::tanh(left_[i] * drive) * norm;
        right_[i] = std::tanh(right_[i] * drive) * norm;
    }
}

}  // namespace soundgen
