#pragma once
// The generator's instruments. Each renders one note as a mono sound (44.1 kHz floats, peak
// about 1) that the caller places in a mix: drums, basses, plucked and struck tones, bells,
// brass, leads and pads, and the noises used by the sound effects. Everything is synthesised
// from oscillators, noise and filters; a seed makes noisy notes differ from one another while
// every build stays the same.
#include <cstdint>
#include <functional>
#include <vector>

namespace soundgen {

using Sound = std::vector<float>;

class Instruments {
public:
    // The frequency of a MIDI note number (69 = A4 = 440 Hz).
    static double Hz(double midi);

    // A kick drum: a falling sine thump with a click.
    static Sound Kick(float punch, double decay);
    // A snare: a short tone body and a crisp noise burst.
    static Sound Snare(std::uint32_t seed, double decay);
    // A hand clap: three quick noise bursts and a short tail.
    static Sound Clap(std::uint32_t seed);
    // A hi-hat: metallic tones and noise, closed (short) or open.
    static Sound HiHat(std::uint32_t seed, bool open);
    // A soft shaker grain.
    static Sound Shaker(std::uint32_t seed);
    // A tom or timpani: a pitched skin with a little noise.
    static Sound Tom(double hz, double decay, std::uint32_t seed);
    // A crash cymbal, or a cymbal swelling up to its end when swell is set.
    static Sound Cymbal(double seconds, std::uint32_t seed, bool swell);
    // A rim click.
    static Sound Rim(std::uint32_t seed);

    // A synth bass: a saw and (at level sub) a square an octave down, through a low-pass with its
    // own envelope.
    static Sound Bass(double hz, double seconds, double cutoff, double envAmount, float sub = 0.3f);
    // A plucked string (Karplus-Strong): brightness in [0, 1], ring time in seconds.
    static Sound Pluck(double hz, double seconds, float brightness, double ring, std::uint32_t seed);
    // A wooden mallet bar (marimba-like).
    static Sound Mallet(double hz, double decay);
    // A struck metal bar: inharmonic modes that ring out (tools, bolts, anvils).
    static Sound Metal(double hz, double decay, float brightness, std::uint32_t seed);
    // An FM bell: ratio sets the partials (3.5 bell, 2 glass, 1 soft chime), index the brightness.
    static Sound Bell(double hz, double ratio, double index, double decay);
    // A brass voice: detuned saws with a filter that opens at the attack, and vibrato.
    static Sound Brass(double hz, double seconds, float brightness);
    // A soft lead: triangle and a touch of square, with delayed vibrato.
    static Sound Lead(double hz, double seconds);
    // A pad: detuned saws, slow attack and release, through a low-pass whose corner follows
    // cutoffAt(absolute seconds) so filter motion can follow the song rather than the note.
    static Sound Pad(double hz, double seconds, double startSeconds, const std::function<double(double)>& cutoffAt,
                     std::uint32_t seed, double attack = 0.6, double release = 1.2);
    // A tremolo string-like tone for tension.
    static Sound Tremolo(double hz, double seconds, double rateHz);

    // Filtered noise whose band sweeps from one frequency to another, rising then falling.
    static Sound Whoosh(double fromHz, double toHz, double seconds, double q, std::uint32_t seed);
    // Band-limited noise burst with an exponential decay.
    static Sound NoiseBurst(double lowHz, double highHz, double attack, double decay, std::uint32_t seed);
    // A sine sweeping exponentially between two pitches with an exponential decay.
    static Sound Chirp(double fromHz, double toHz, double sweep, double decay);
};

}  // namespace soundgen
