#pragma once
// A stretch of stereo sound as floats at 44.1 kHz: the working buffer of the generator. Sounds
// are built by adding notes into waves, then shaped (gain, fades, loop folding) and written out.
#include <cstddef>
#include <vector>

namespace soundgen {

constexpr int kRate = 44100;

class Wave {
public:
    // A silent wave of a length in frames.
    explicit Wave(std::size_t frames = 0) : left_(frames, 0.0f), right_(frames, 0.0f) {}

    // Length in sample frames and in seconds.
    std::size_t Frames() const { return left_.size(); }
    double Seconds() const { return static_cast<double>(Frames()) / kRate; }
    // Grows (never shrinks) to hold at least frames frames.
    void Reserve(std::size_t frames);
    // Drops everything after frames frames.
    void Truncate(std::size_t frames);

    // The samples of each channel.
    std::vector<float>& Left() { return left_; }
    std::vector<float>& Right() { return right_; }
    const std::vector<float>& Left() const { return left_; }
    const std::vector<float>& Right() const { return right_; }

    // Adds a mono sound starting at frame `at`, placed by equal-power pan in [-1, 1].
    void AddMono(const std::vector<float>& sound, std::size_t at, float gain, float pan);
    // Adds another wave starting at frame `at`.
    void Add(const Wave& other, std::size_t at, float gain);
    // The largest absolute sample.
    float Peak() const;
    // Multiplies every sample.
    void Scale(float gain);
    // Folds everything past loopFrames back onto the start and cuts there, so that playing the
    // result in a loop sounds as if the music had always been playing (tails carry over the seam).
    void FoldLoop(std::size_t loopFrames);
    // Cuts trailing samples quieter than threshold, keeping a short margin.
    void TrimSilence(float threshold);
    // Ramps the first `seconds` up from silence.
    void FadeIn(double seconds);
    // Ramps the last `seconds` down to silence.
    void FadeOut(double seconds);
    // Gentle saturation (tanh), normalised so full scale stays full scale.
    void SoftClip(float drive);

private:
    std::vector<float> left_;
    std::vector<float> right_;
};

}  // namespace soundgen
