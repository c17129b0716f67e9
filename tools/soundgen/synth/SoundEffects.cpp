/*
 * Builds game sound effects by layering synthesized instruments at hand-set start times. Each
 * method fills its own local Mixer: it sets the reverb, and in some cases an echo, places sounds
 * from Instruments, then returns what RenderOneShot produces. The methods share no mutable state,
 * so they can be called in any order. Each one has a layer starting at 0.0, which gives the effect
 * an immediate onset.
 */
#include "synth/SoundEffects.h"

#include <tuple>
#include <vector>

#include "synth/Instruments.h"
#include "synth/Mixer.h"

namespace soundgen {

namespace {
using I = Instruments;
// Passed to every RenderOneShot call here, so changing it affects the whole set of effects.
constexpr float kPeak = 0.89f;  // about -1 dBFS
}  // namespace

// The tick and the low tap start together, and the blip enters 4 ms later, close enough to be
// heard as one event.
Wave SoundEffects::ClickWeapon() {
    Mixer mix;
    mix.SetReverb(0.25f, 0.6f, 0.12f);
    mix.Place(I::Metal(2400.0, 0.012, 0.6f, 1), 0.0, 0.6f, 0.0f, 0.3f);
    mix.Place(I::Chirp(700.0, 1250.0, 0.035, 0.03), 0.004, 0.5f, 0.0f, 0.3f);
    mix.Place(I::Tom(330.0, 0.02, 2), 0.0, 0.3f);
    return mix.RenderOneShot(kPeak);
}

// The thunk layers all start at 0.0 and the chime follows at 0.05 and 0.13. Notes 88 and 95 are a
// fifth apart, and the faint 100 at 0.2 sits an octave above the first. Only methods that call
// SetEcho give Place a sixth argument.
Wave SoundEffects::MergeWeapon() {
    Mixer mix;
    mix.SetReverb(0.5f, 0.45f, 0.3f);
    mix.SetEcho(0.12, 0.25f, 5000.0, 0.18f);
    mix.Place(I::Kick(0.6f, 0.07), 0.0, 0.55f);
    mix.Place(I::Metal(520.0, 0.18, 0.5f, 3), 0.0, 0.42f, 0.0f, 0.3f);
    mix.Place(I::Whoosh(2000.0, 7000.0, 0.25, 1.2, 4), 0.0, 0.1f, 0.0f, 0.4f);
    mix.Place(I::Bell(I::Hz(88), 3.5, 1.8, 0.45), 0.05, 0.42f, 0.0f, 0.5f, 0.4f);
    mix.Place(I::Bell(I::Hz(95), 3.5, 1.6, 0.6), 0.13, 0.48f, 0.0f, 0.5f, 0.5f);
    mix.Place(I::Bell(I::Hz(100), 2.0, 1.0, 0.25), 0.2, 0.14f, 0.0f, 0.6f, 0.6f);
    return mix.RenderOneShot(kPeak);
}

// The pickup notes are 0.12 apart, so the next step of that grid is 0.36, where the held brass,
// drum and cymbal land together. If the pickup spacing changes, the 0.36 literals must move too.
Wave SoundEffects::NewWeapon() {
    Mixer mix;
    mix.SetReverb(0.75f, 0.4f, 0.35f);
    const std::vector<std::pair<double, int>> pickup = {{0.0, 67}, {0.12, 72}, {0.24, 76}};
    for (const auto& [at, midi] : pickup) {
        mix.Place(I::Brass(I::Hz(midi), 0.1, 0.8f), at, 0.4f, 0.0f, 0.4f);
    }
    mix.Place(I::Brass(I::Hz(79), 1.1, 0.9f), 0.36, 0.45f, 0.0f, 0.5f);
    for (const int midi : {60, 64, 67}) {
        mix.Place(I::Brass(I::Hz(midi), 1.1, 0.6f), 0.36, 0.22f, 0.0f, 0.5f);
    }
    mix.Place(I::Tom(I::Hz(48), 0.35, 5), 0.36, 0.5f, 0.0f, 0.4f);
    mix.Place(I::Cymbal(1.8, 6, false), 0.36, 0.28f, 0.0f, 0.4f);
    // The sparkle starts just after the chord and steps by 0.06, giving 0.40, 0.46, 0.52 and 0.58.
    double at = 0.40;
    for (const int midi : {84, 88, 91, 96}) {
        mix.Place(I::Bell(I::Hz(midi), 2.0, 1.2, 0.5), at, 0.18f, 0.0f, 0.6f);
        at += 0.06;
    }
    return mix.RenderOneShot(kPeak);
}

Wave SoundEffects::NewWeaponAfter() {
    Mixer mix;
    mix.SetReverb(0.7f, 0.35f, 0.35f);
    mix.SetEcho(0.09, 0.4f, 7000.0, 0.35f);
    const std::vector<int> run = {79, 81, 84, 86, 88, 91, 93, 96, 98, 100};
    for (std::size_t k = 0; k < run.size(); ++k) {
        // Gain falls linearly along the run, from 0.34 at k = 0 to 0.214 at k = 9. It would turn
        // negative from k = 25, so a much longer run needs a smaller step.
        const float gain = 0.34f - 0.014f * static_cast<float>(k);
        mix.Place(I::Bell(I::Hz(run[k]), 2.0, 1.2, 0.35), 0.045 * static_cast<double>(k), gain, 0.0f, 0.6f, 0.5f);
    }
    mix.Place(I::NoiseBurst(6000.0, 14000.0, 0.25, 0.2, 7), 0.0, 0.07f, 0.0f, 0.6f);
    return mix.RenderOneShot(kPeak);
}

Wave SoundEffects::Collar() {
    Mixer mix;
    mix.SetReverb(0.35f, 0.5f, 0.2f);
    mix.Place(I::Metal(3300.0, 0.05, 0.8f, 8), 0.0, 0.2f, 0.0f, 0.3f);
    mix.Place(I::Bell(I::Hz(83), 1.0, 1.5, 0.08), 0.0, 0.5f, 0.0f, 0.3f);
    mix.Place(I::Bell(I::Hz(88), 1.0, 1.2, 0.35), 0.075, 0.55f, 0.0f, 0.4f);
    // 2637 Hz is the pitch of MIDI note 100, an octave above the note 88 bell that starts at the
    // same moment, so the metallic ring blends with it.
    mix.Place(I::Metal(2637.0, 0.3, 0.4f, 9), 0.075, 0.14f, 0.0f, 0.4f);
    return mix.RenderOneShot(kPeak);
}

Wave SoundEffects::Diamond() {
    Mixer mix;
    mix.SetReverb(0.7f, 0.3f, 0.35f);
    mix.SetEcho(0.11, 0.35f, 8000.0, 0.3f);
    // The bells fall at 0.0, 0.07 and 0.14, so all three have started before the first chirp at
    // 0.2.
    double at = 0.0;
    for (const int midi : {88, 95, 100}) {
        mix.Place(I::Bell(I::Hz(midi), 1.414, 1.3, 0.5), at, 0.4f, 0.0f, 0.5f, 0.4f);
        at += 0.07;
    }
    for (const double t : {0.2, 0.3, 0.42}) {
        mix.Place(I::Chirp(3000.0, 5200.0, 0.08, 0.05), t, 0.12f, 0.0f, 0.6f, 0.6f);
    }
    mix.Place(I::NoiseBurst(7000.0, 15000.0, 0.02, 0.15, 10), 0.0, 0.1f, 0.0f, 0.5f);
    return mix.RenderOneShot(kPeak);
}

Wave SoundEffects::Award() {
    Mixer mix;
    mix.SetReverb(0.7f, 0.4f, 0.35f);
    // Pad takes a function here; this one ignores its argument and so yields 2500 throughout.
    const auto open = [](double) { return 2500.0; };
    for (const int midi : {60, 64, 67, 72}) {
        mix.Place(I::Pad(I::Hz(midi), 1.0, 0.0, open, 20 + static_cast<std::uint32_t>(midi), 0.25, 0.8), 0.0, 0.12f, 0.0f, 0.5f);
    }
    // Five bells 0.08 apart put the last at 0.32, exactly where the brass and cymbal enter.
    // Changing the step or the number of notes breaks that alignment unless the 0.32 literals
    // follow.
    double at = 0.0;
    for (const int midi : {72, 76, 79, 84, 88}) {
        mix.Place(I::Bell(I::Hz(midi), 3.5, 1.5, 0.7), at, 0.35f, 0.0f, 0.5f);
        at += 0.08;
    }
    for (const int midi : {72, 76, 79}) {
        mix.Place(I::Brass(I::Hz(midi), 0.7, 0.7f), 0.32, 0.18f, 0.0f, 0.5f);
    }
    mix.Place(I::Cymbal(1.5, 11, false), 0.32, 0.12f, 0.0f, 0.5f);
    return mix.RenderOneShot(kPeak);
}

// Six layers start together at 0.0, their noise bands running from a very short bright burst down
// to a long low rumble. This is the only effect that passes RenderOneShot a second argument.
Wave SoundEffects::Fire() {
    Mixer mix;
    mix.SetReverb(0.85f, 0.6f, 0.25f);
    mix.Place(I::NoiseBurst(1500.0, 16000.0, 0.0005, 0.004, 12), 0.0, 1.0f, 0.0f, 0.3f);
    mix.Place(I::NoiseBurst(100.0, 3000.0, 0.001, 0.045, 13), 0.0, 0.9f, 0.0f, 0.4f);
    mix.Place(I::Chirp(110.0, 42.0, 0.08, 0.16), 0.0, 0.55f);
    mix.Place(I::NoiseBurst(150.0, 1200.0, 0.001, 0.08, 18), 0.0, 0.6f, 0.0f, 0.4f);
    mix.Place(I::NoiseBurst(40.0, 600.0, 0.01, 0.3, 14), 0.0, 0.25f, 0.0f, 0.3f);
    mix.Place(I::Metal(3200.0, 0.03, 0.5f, 15), 0.0, 0.15f);
    // Reflections off distant ground: later, darker, quieter.
    mix.Place(I::NoiseBurst(200.0, 2500.0, 0.005, 0.05, 16), 0.26, 0.22f, 0.0f, 0.5f);
    mix.Place(I::NoiseBurst(150.0, 1500.0, 0.008, 0.07, 17), 0.55, 0.1f, 0.0f, 0.6f);
    return mix.RenderOneShot(kPeak, 2.0f);
}

Wave SoundEffects::Reloading() {
    Mixer mix;
    mix.SetReverb(0.3f, 0.5f, 0.12f);
    // Lift the bolt.
    mix.Place(I::Metal(2100.0, 0.025, 0.7f, 18), 0.0, 0.5f, 0.0f, 0.3f);
    mix.Place(I::NoiseBurst(2500.0, 9000.0, 0.0005, 0.005, 19), 0.0, 0.3f);
    // Pull it back, rattling in its guide, to the stop.
    mix.Place(I::Whoosh(1800.0, 3200.0, 0.11, 1.5, 20), 0.07, 0.3f, 0.0f, 0.2f);
    for (const double t : {0.08, 0.11, 0.14}) {
        // The cast truncates t * 100, so the three rattles get 29, 32 and 35 as their last
        // argument. Times less than 0.01 apart could end up with the same number.
        mix.Place(I::NoiseBurst(3000.0, 8000.0, 0.001, 0.02, 21 + static_cast<std::uint32_t>(t * 100)), t, 0.12f);
    }
    mix.Place(I::Metal(1350.0, 0.05, 0.6f, 25), 0.19, 0.7f, 0.0f, 0.3f);
    mix.Place(I::Tom(280.0, 0.03, 26), 0.19, 0.3f);
    // Push it forward into the chamber and turn it down to lock.
    mix.Place(I::Whoosh(3000.0, 1800.0, 0.1, 1.5, 27), 0.34, 0.28f, 0.0f, 0.2f);
    mix.Place(I::Metal(1050.0, 0.07, 0.65f, 28), 0.45, 0.85f, 0.0f, 0.3f);
    mix.Place(I::Tom(220.0, 0.04, 29), 0.45, 0.4f);
    mix.Place(I::NoiseBurst(1000.0, 6000.0, 0.0005, 0.008, 30), 0.45, 0.4f);
    mix.Place(I::Metal(1900.0, 0.03, 0.7f, 31), 0.55, 0.55f, 0.0f, 0.3f);
    return mix.RenderOneShot(kPeak);
}

Wave SoundEffects::Win() {
    Mixer mix;
    mix.SetReverb(0.8f, 0.4f, 0.35f);
    // The three pickup notes lead into chords on F, G and C at 0.36, 0.72 and 1.08, an even 0.36
    // apart.
    const std::vector<std::pair<double, int>> pickup = {{0.0, 67}, {0.11, 72}, {0.22, 76}};
    for (const auto& [at, midi] : pickup) {
        mix.Place(I::Brass(I::Hz(midi), 0.09, 0.8f), at, 0.35f, 0.0f, 0.4f);
    }
    for (const int midi : {65, 69, 72}) {
        mix.Place(I::Brass(I::Hz(midi), 0.25, 0.75f), 0.36, 0.25f, 0.0f, 0.4f);
    }
    for (const int midi : {67, 71, 74}) {
        mix.Place(I::Brass(I::Hz(midi), 0.25, 0.8f), 0.72, 0.25f, 0.0f, 0.4f);
    }
    for (const int midi : {60, 64, 67, 72, 76}) {
        mix.Place(I::Brass(I::Hz(midi), 1.5, 0.75f), 1.08, 0.2f, 0.0f, 0.5f);
    }
    mix.Place(I::Brass(I::Hz(79), 1.5, 0.9f), 1.08, 0.3f, 0.0f, 0.5f);
    // Rendered once and placed seven times, so the hits differ only in start time and gain.
    const Sound snare = I::Snare(32, 0.08);
    for (int k = 0; k < 7; ++k) {
        // The roll climbs from gain 0.1 at 0.72 to 0.28 at 0.99, leaving a short gap before the
        // final chord at 1.08.
        mix.Place(snare, 0.72 + 0.045 * k, 0.1f + 0.03f * static_cast<float>(k), 0.0f, 0.3f);
    }
    mix.Place(I::Tom(I::Hz(31), 0.4, 33), 0.72, 0.45f, 0.0f, 0.4f);
    mix.Place(I::Tom(I::Hz(36), 0.7, 34), 1.08, 0.6f, 0.0f, 0.4f);
    mix.Place(I::Cymbal(2.2, 35, false), 1.08, 0.33f, 0.0f, 0.4f);
    double at = 1.1;
    for (const int midi : {84, 88, 91, 96}) {
        mix.Place(I::Bell(I::Hz(midi), 2.0, 1.2, 0.6), at, 0.15f, 0.0f, 0.6f);
        at += 0.06;
    }
    return mix.RenderOneShot(kPeak);
}

Wave SoundEffects::Lose() {
    Mixer mix;
    mix.SetReverb(0.75f, 0.5f, 0.4f);
    // Each entry is start, length, note. The first three notes are shorter than the distance to
    // the next start, which keeps them detached; the last is held from 1.0, where the pads, drum
    // and bell join it.
    const std::vector<std::tuple<double, double, int>> line = {{0.0, 0.28, 75}, {0.33, 0.28, 74}, {0.66, 0.28, 72}, {1.0, 1.6, 67}};
    for (const auto& [at, length, midi] : line) {
        mix.Place(I::Brass(I::Hz(midi), length, 0.25f), at, 0.4f, 0.0f, 0.5f);
    }
    const auto dark = [](double) { return 900.0; };
    for (const int midi : {48, 55, 60, 63}) {
        mix.Place(I::Pad(I::Hz(midi), 1.4, 1.0, dark, 40 + static_cast<std::uint32_t>(midi), 0.3, 1.0), 1.0, 0.1f, 0.0f, 0.5f);
    }
    mix.Place(I::Tom(I::Hz(36), 0.55, 36), 1.0, 0.55f, 0.0f, 0.4f);
    // Starts at 0.6, ahead of the landing at 1.0, so its downward sweep bridges the falling line
    // and the low chord.
    mix.Place(I::Whoosh(800.0, 200.0, 1.2, 1.0, 37), 0.6, 0.08f, 0.0f, 0.5f);
    mix.Place(I::Bell(I::Hz(60), 3.5, 1.0, 1.2), 1.0, 0.15f, 0.0f, 0.5f);
    return mix.RenderOneShot(kPeak);
}

}  // namespace soundgen
