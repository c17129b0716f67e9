/*
 * Builds three looping background tracks in code, one per method. Each method sets up a Mixer at
 * its own tempo, renders the sounds it reuses once, then walks the bars, turning beats or
 * sixteenth steps into seconds and placing every note on the mixer. Nothing is heard until
 * RenderLoop mixes the buses, folds the tails past the end back onto the start and scales the
 * result to the shared music peak. Slow filter and level movements take periods that divide the
 * loop, so they meet themselves at the seam. The tracks share only the helpers and constants, so
 * each can be changed alone.
 */
#include "synth/MusicTracks.h"

#include <array>
#include <cmath>
#include <tuple>
#include <vector>

#include "synth/Instruments.h"
#include "synth/Mixer.h"

namespace soundgen {

namespace {
using I = Instruments;
constexpr double kPi = 3.141592653589793;
// Music sits about 6 dB under the effects, which peak near full scale.
constexpr float kMusicPeak = 0.5f;

// A melody note for the tune in MergeBg; the other parts are written as step grids or chord
// tables.
struct Note {
    double beat;    // from the start of its bar
    double length;  // beats
    int midi;
};

// A cutoff that breathes between two corners, periods whole divisions of the loop.
double Breathe(double t, double period, double low, double high) {
    // A raised cosine that starts at low, reaches high at half the period and is back at low after
    // a full one. With a period of 8 s between 900 and 1700, t = 2 gives 1300 and t = 4 gives
    // 1700. It repeats without end, so a note that rings past the loop's end still gets the cutoff
    // that belongs to the start.
    return low + (high - low) * (0.5 - 0.5 * std::cos(2.0 * kPi * t / period));
}

// A sustained sine whose frequency is nudged to a whole number of cycles per loop, so it runs
// through the seam without a break.
Sound LoopDrone(double hz, double loopSeconds, double wobblePeriod) {
    // At 73.416 Hz over 22.857 s there are 1678.08 cycles; rounding to 1678 gives 73.4125 Hz, too
    // small a shift to hear. The nudge is at most half a cycle per loop. A tone with less than
    // half a cycle in the loop would round to zero and be silent.
    const double cycles = std::round(hz * loopSeconds);
    const double f = cycles / loopSeconds;
    // The same rounding as RenderLoop uses for its length, so the drone fills the loop to the
    // frame, with neither a gap nor an overlap at the seam.
    Sound s(static_cast<std::size_t>(std::lround(loopSeconds * kRate)));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The level moves between 0.6 and 1.0. wobblePeriod has to divide loopSeconds a whole
        // number of times, or the level would jump at the seam.
        const double wobble = 0.8 + 0.2 * std::cos(2.0 * kPi * t / wobblePeriod);
        // The second partial runs at exactly twice f, so it also completes whole cycles in the
        // loop.
        s[i] = static_cast<float>((std::sin(2.0 * kPi * f * t) + 0.25 * std::sin(4.0 * kPi * f * t)) * wobble);
    }
    return s;
}
}  // namespace

// Twelve bars at 120 bpm, 24 s, as three passes over a four-bar chord cycle. Layers build up by
// pass: the groove, bass, marimba and pad run throughout, the tune and clinks join at bar index 4,
// and the chord stabs at index 8.
Wave MusicTracks::MergeBg() {
    constexpr int kBars = 12;
    Mixer mix(120.0);
    mix.SetReverb(0.55f, 0.45f, 0.28f);
    // Three sixteenths, 0.375 s at this tempo, so the repeats land on the sixteenth grid.
    mix.SetEcho(mix.Beats(0.75), 0.32f, 3200.0, 0.35f);
    const double loop = mix.Beats(kBars * 4.0);

    // Fmaj7 | Am7 | Bbmaj7 | C, three times.
    const std::array<std::array<int, 5>, 4> arp = {{
        {53, 57, 60, 64, 65}, {57, 60, 64, 67, 69}, {58, 62, 65, 69, 70}, {55, 60, 64, 67, 72}}};
    // MIDI notes F, A, B flat and C. This table and those for arp, stabs and pads are all indexed
    // by bar % 4, so a change of harmony has to be made in all four.
    const std::array<int, 4> roots = {41, 45, 46, 48};
    const std::array<std::array<int, 3>, 4> stabs = {{{69, 72, 76}, {67, 72, 76}, {69, 74, 77}, {67, 72, 76}}};
    const std::array<std::array<int, 3>, 4> pads = {{{53, 57, 64}, {52, 57, 60}, {53, 58, 62}, {52, 55, 60}}};

    const Sound kick = I::Kick(0.9f, 0.2);
    const Sound clap = I::Clap(11);
    const Sound snare = I::Snare(12, 0.12);
    // Two closed hats and two shakers with different seeds alternate below, so that neighbouring
    // hits don't sound like one repeated sample.
    const Sound hatA = I::HiHat(21, false), hatB = I::HiHat(22, false), openHat = I::HiHat(23, true);
    const Sound shakeA = I::Shaker(31), shakeB = I::Shaker(32);
    const Sound crash = I::Cymbal(2.4, 41, false);
    const Sound ting = I::Metal(1850.0, 0.22, 0.55f, 51);
    const Sound anvil = I::Metal(640.0, 0.35, 0.4f, 52);
    // Delays odd sixteenths by 0.045 beat, 22.5 ms here against a 125 ms step. Only the shaker and
    // the marimba use it; kick, hats and bass stay straight.
    const auto swing = [&](int step) { return (step % 2 == 1) ? mix.Beats(0.045) : 0.0; };

    for (int bar = 0; bar < kBars; ++bar) {
        const int chord = bar % 4;
        const bool lastBar = bar == kBars - 1;
        const auto at = [&](double step) { return mix.Step(bar, step); };

        // Drums: four-on-the-floor-ish kick, claps on 2 and 4, offbeat hats, a swung shaker.
        for (const auto& [step, vel] : std::vector<std::pair<int, float>>{{0, 1.0f}, {6, 0.45f}, {8, 0.95f}, {11, 0.5f}}) {
            // The last bar drops the kick just before step 12, where the snare run begins.
            if (!(lastBar && step == 11)) {
                mix.Place(kick, at(step), 0.7f * vel);
            }
        }
        mix.Place(clap, at(4), 0.42f, 0.05f, 0.35f);
        mix.Place(clap, at(12), 0.42f, 0.05f, 0.35f);
        for (int step = 0; step < 16; step += 2) {
            const bool offbeat = step % 4 == 2;
            // Every second bar ends with an open hat in place of the closed one.
            if (step == 14 && bar % 2 == 1) {
                mix.Place(openHat, at(step), 0.16f, 0.3f, 0.1f);
            } else {
                mix.Place(step % 8 == 2 ? hatA : hatB, at(step), offbeat ? 0.24f : 0.11f, 0.3f);
            }
        }
        for (int step = 0; step < 16; ++step) {
            mix.Place(step % 2 ? shakeB : shakeA, at(step) + swing(step), step % 4 == 2 ? 0.1f : 0.06f, -0.45f);
        }
        if (bar % 4 == 0) {
            mix.Place(crash, at(0), bar == 0 ? 0.22f : 0.14f, -0.2f, 0.3f);
        }
        if (lastBar) {
            // A snare run back into the top of the loop.
            for (int k = 0; k < 4; ++k) {
                // Gains climb 0.22, 0.30, 0.38, 0.46 over steps 12 to 15, pushing into the crash
                // at the loop's start.
                mix.Place(snare, at(12 + k), 0.22f + 0.08f * k, 0.0f, 0.3f);
            }
        }

        // Bass: root, octave pops and a fifth, syncopated.
        const int root = roots[static_cast<std::size_t>(chord)];
        for (const auto& [step, len, interval] : std::vector<std::tuple<int, int, int>>{
                 {0, 3, 0}, {3, 1, 12}, {6, 2, 0}, {8, 2, 7}, {10, 1, 0}, {11, 1, 12}, {14, 2, 7}}) {
            // len counts sixteenths, so 3 is 0.75 beat or 0.375 s; the 0.9 shortens it to about
            // 0.34 s and leaves a small gap before the next note.
            mix.Place(I::Bass(I::Hz(root + interval), mix.Beats(len / 4.0) * 0.9, 480.0, 3.0, 0.2f), at(step), 0.45f, 0.0f);
        }

        // Marimba: a syncopated walk over the chord.
        const auto& tones = arp[static_cast<std::size_t>(chord)];
        for (const auto& [step, index, vel] : std::vector<std::tuple<int, int, float>>{
                 {0, 0, 1.0f}, {3, 2, 0.7f}, {4, 1, 0.8f}, {6, 3, 0.75f}, {8, 4, 0.9f}, {10, 2, 0.7f}, {11, 3, 0.65f}, {14, 1, 0.75f}}) {
            // index picks one of the five chord tones and must stay within 0 to 4. In the first
            // bar, step 3 has index 2 and plays MIDI 60. Notes on the beat sit left, the others
            // right.
            mix.Place(I::Mallet(I::Hz(tones[static_cast<std::size_t>(index)]), 0.32), at(step) + swing(step),
                      0.38f * vel, step % 4 == 0 ? -0.25f : 0.25f, 0.25f);
        }

        // A warm pad underneath.
        for (const int midi : pads[static_cast<std::size_t>(chord)]) {
            // The period is a third of the loop, 8 s, so the filter opens and closes once per
            // chord cycle.
            const auto cutoff = [&](double t) { return Breathe(t, loop / 3.0, 900.0, 1700.0); };
            // at(0) is passed twice: to Pad, so its cutoff follows song time, and to Place, which
            // sets where it sounds. The two must agree. Odd and even notes go to opposite sides to
            // spread the chord.
            mix.Place(I::Pad(I::Hz(midi), mix.Beats(3.6), at(0), cutoff, 60 + static_cast<std::uint32_t>(midi), 0.35, 0.8),
                      at(0), 0.08f, midi % 2 ? -0.5f : 0.5f, 0.4f);
        }

        // Workshop clinks from the second phrase on.
        if (bar >= 4) {
            mix.Place(ting, at(15), 0.1f, 0.65f, 0.3f, 0.4f);
            if (bar % 2 == 0) {
                mix.Place(anvil, at(7), 0.09f, -0.6f, 0.3f);
            }
        }
        // Offbeat chord stabs in the third phrase.
        if (bar >= 8) {
            for (const int step : {2, 6, 10, 14}) {
                for (const int midi : stabs[static_cast<std::size_t>(chord)]) {
                    mix.Place(I::Pluck(I::Hz(midi), mix.Beats(0.3), 0.55f, 0.6, 70 + static_cast<std::uint32_t>(midi + step)),
                              at(step), 0.1f, step % 4 == 2 ? 0.4f : -0.4f, 0.3f);
                }
            }
        }
    }

    // The tune: a question in bars 5-8 and its answer in bars 9-12.
    const std::array<std::vector<Note>, 8> tune = {{
        {{0, 1, 69}, {1, 0.5, 72}, {1.5, 0.5, 74}, {2, 0.5, 72}, {2.5, 1.5, 69}},
        {{0, 0.5, 67}, {0.5, 0.5, 69}, {1, 1, 72}, {2, 1.5, 76}, {3.5, 0.5, 74}},
        {{0, 1, 74}, {1, 0.5, 72}, {1.5, 0.5, 70}, {2, 1, 69}, {3, 1, 65}},
        {{0, 1.5, 67}, {1.5, 0.5, 69}, {2, 0.5, 70}, {2.5, 0.5, 69}, {3, 1, 67}},
        {{0, 0.5, 77}, {0.5, 0.5, 76}, {1, 1, 72}, {2, 0.5, 69}, {2.5, 1.5, 72}},
        {{0, 1, 76}, {1, 0.5, 74}, {1.5, 0.5, 72}, {2, 1, 74}, {3, 1, 76}},
        {{0, 1.5, 77}, {1.5, 0.5, 74}, {2, 1, 70}, {3, 1, 74}},
        {{0, 2, 72}, {2, 0.5, 70}, {2.5, 0.5, 69}, {3, 1, 67}},
    }};
    // Eight tune bars starting at index 4 end exactly on the last bar, so the tune's size and
    // kBars depend on each other.
    for (std::size_t phraseBar = 0; phraseBar < tune.size(); ++phraseBar) {
        const int bar = 4 + static_cast<int>(phraseBar);
        for (const Note& n : tune[phraseBar]) {
            // The note at beat 2 of the second tune bar starts at 5 * 4 + 2 = 22 beats, which is
            // 11 s.
            const double start = mix.Beats(bar * 4.0 + n.beat);
            mix.Place(I::Lead(I::Hz(n.midi), mix.Beats(n.length) * 0.92), start, 0.32f, 0.1f, 0.3f, 0.35f);
            // A quiet mallet an octave higher doubles each lead note and sharpens its attack.
            mix.Place(I::Mallet(I::Hz(n.midi + 12), 0.25), start, 0.07f, -0.1f, 0.2f);
        }
    }
    // The finished mix is rescaled to kMusicPeak, so the gains above set the balance between
    // parts, not the final loudness.
    return mix.RenderLoop(loop, kMusicPeak);
}

// Eight bars at 84 bpm, about 22.86 s, in two four-bar phrases: wide sustained pads over a muted
// bass pulse and a ticking clock, with a drone beneath. Unlike in MergeBg, at() here takes beats,
// not sixteenth steps.
Wave MusicTracks::InforBg() {
    constexpr int kBars = 8;
    Mixer mix(84.0);
    mix.SetReverb(0.82f, 0.35f, 0.42f);
    mix.SetEcho(mix.Beats(1.5), 0.45f, 2600.0, 0.45f);
    const double loop = mix.Beats(kBars * 4.0);

    // Dm(add9) | Bbmaj7 | Gm7 | Asus4 A | Dm(add9) | F/C | Bbmaj7(#11) | A7(b9)
    const std::array<std::vector<int>, kBars> chords = {{
        {50, 57, 64, 65}, {46, 53, 57, 62}, {43, 50, 58, 65}, {45, 52, 57, 62},
        {50, 57, 64, 65}, {48, 53, 57, 60}, {46, 53, 57, 64}, {45, 52, 55, 61}}};
    const std::array<int, kBars> roots = {38, 34, 31, 33, 38, 36, 34, 33};

    // Two breaths per loop, one for each phrase, brightest at the phrase's middle.
    const auto cutoff = [&](double t) { return Breathe(t, loop / 2.0, 850.0, 2400.0); };
    const Sound rim = I::Rim(7);
    const Sound hat = I::HiHat(8, false);
    const Sound kick = I::Kick(0.5f, 0.22);
    const Sound timpaniD = I::Tom(I::Hz(38), 0.7, 9);
    const Sound timpaniA = I::Tom(I::Hz(33), 0.5, 10);
    const Sound ping = I::Bell(I::Hz(86), 1.0, 0.6, 0.45);

    for (int bar = 0; bar < kBars; ++bar) {
        const auto at = [&](double beat) { return mix.Beats(bar * 4.0 + beat); };
        const auto& chord = chords[static_cast<std::size_t>(bar)];
        for (std::size_t k = 0; k < chord.size(); ++k) {
            int midi = chord[k];
            double length = 4.2;
            // Only the top note, D (62), stops early; the block after this loop brings in C sharp
            // (61) at beat 2. Changing this chord's order or notes means changing both places.
            if (bar == 3 && k == 3) {
                length = 2.0;  // the suspension resolves halfway through the bar
            }
            for (const float pan : {-0.55f, 0.55f}) {
                // Each note is rendered twice with different seeds and panned apart, giving a wide
                // sound instead of a centred one. Multiplying midi by 3 keeps the left and right
                // seeds of neighbouring pitches from coinciding. At 4.2 beats the pads overlap the
                // next bar's chord slightly.
                mix.Place(I::Pad(I::Hz(midi), mix.Beats(length), at(0), cutoff,
                                 100 + static_cast<std::uint32_t>(midi * 3 + (pan > 0 ? 1 : 0)), 1.0, 1.6),
                          at(0), 0.085f, pan, 0.7f);
            }
        }
        if (bar == 3) {
            for (const float pan : {-0.55f, 0.55f}) {
                // Starting at beat 2 and lasting 2.2 beats, it ends with the rest of the chord at
                // 4.2. The attack is shorter than the other pads' so the resolution is heard in
                // time.
                mix.Place(I::Pad(I::Hz(61), mix.Beats(2.2), at(2), cutoff, 140 + (pan > 0 ? 1u : 0u), 0.6, 1.6), at(2), 0.085f,
                          pan, 0.7f);
            }
        }

        // A muted pulse on the root, eighth notes, stronger on the beats.
        const int root = roots[static_cast<std::size_t>(bar)];
        for (int eighth = 0; eighth < 8; ++eighth) {
            // The first two bars are held back to 0.7, so an offbeat there is 0.6 * 0.7 = 0.42 of
            // full strength.
            const float vel = (eighth % 2 == 0 ? 1.0f : 0.6f) * (bar < 2 ? 0.7f : 1.0f);
            mix.Place(I::Bass(I::Hz(root + 12), mix.Beats(0.3), 320.0, 2.5, 0.1f), at(eighth * 0.5), 0.24f * vel, 0.0f, 0.15f);
        }
        // A clock: rim on every beat, a hat between, a soft kick on 1 and 3 after the opening.
        for (int beat = 0; beat < 4; ++beat) {
            mix.Place(rim, at(beat), beat == 0 ? 0.07f : 0.05f, 0.35f, 0.3f);
            mix.Place(hat, at(beat + 0.5), 0.035f, -0.35f, 0.2f);
            if (bar >= 2 && beat % 2 == 0) {
                mix.Place(kick, at(beat), 0.22f);
            }
        }
        // Timpani at the phrase heads and a roll back into the top.
        if (bar % 4 == 0) {
            mix.Place(timpaniD, at(0), 0.35f, 0.0f, 0.5f);
        }
        if (bar == 3 || bar == 7) {
            mix.Place(timpaniA, at(3), 0.32f, 0.0f, 0.5f);
            mix.Place(timpaniA, at(3.5), 0.36f, 0.0f, 0.5f);
        }
        // Radar pings, echoing across the room.
        if (bar % 2 == 0) {
            // Almost the whole ping goes to the echo, which repeats it every 1.5 beats, about 1.07
            // s.
            mix.Place(ping, at(0.0), 0.14f, 0.2f, 0.5f, 0.9f);
        }
    }

    // A pedal D under everything, and a string tension line over the second phrase.
    mix.Place(LoopDrone(I::Hz(38), loop, loop / 8.0), 0.0, 0.07f, 0.0f, 0.1f);
    // A for two bars, then B flat a semitone higher on the other side. Each stops 0.4 beat short
    // of its two bars.
    mix.Place(I::Tremolo(I::Hz(69), mix.Beats(7.6), 5.6), mix.Beats(16.0), 0.08f, -0.25f, 0.7f);
    mix.Place(I::Tremolo(I::Hz(70), mix.Beats(7.6), 5.6), mix.Beats(24.0), 0.08f, 0.25f, 0.7f);
    return mix.RenderLoop(loop, kMusicPeak);
}

// Eight bars at 90 bpm, about 21.33 s, driven by a sixteenth-note bass pulse on one root per bar.
// Its last bar gathers toms, a cymbal swell and a noise sweep that all lead into the crash at the
// start.
Wave MusicTracks::ShootBg() {
    constexpr int kBars = 8;
    Mixer mix(90.0);
    mix.SetReverb(0.75f, 0.5f, 0.35f);
    mix.SetEcho(mix.Beats(0.75), 0.38f, 2400.0, 0.3f);
    const double loop = mix.Beats(kBars * 4.0);

    // MIDI roots, mostly E (40), with F, C and B as departures. Each entry pairs with the chord at
    // the same index.
    const std::array<int, kBars> roots = {40, 40, 41, 40, 40, 40, 36, 35};
    const std::array<std::vector<int>, kBars> chords = {{
        {52, 55, 59}, {52, 55, 59, 62}, {53, 57, 60}, {52, 55, 59},
        {52, 55, 59, 62}, {52, 54, 59}, {48, 52, 55}, {47, 51, 54}}};

    const Sound kick = I::Kick(0.6f, 0.2);
    const Sound hat = I::HiHat(5, false);
    const Sound shaker = I::Shaker(6);
    const Sound rim = I::Rim(4);
    const Sound boom = I::Tom(I::Hz(28), 1.1, 3);
    const Sound tomHigh = I::Tom(I::Hz(43), 0.35, 13), tomLow = I::Tom(I::Hz(38), 0.4, 14);
    const Sound crash = I::Cymbal(2.6, 15, false);
    // Two beats long and placed at step 8 of the last bar, so its loudest point falls on the
    // loop's seam. Its length and position have to change together.
    const Sound swell = I::Cymbal(mix.Beats(2.0), 16, true);
    const auto padCutoff = [&](double t) { return Breathe(t, loop, 700.0, 1500.0); };

    for (int bar = 0; bar < kBars; ++bar) {
        const auto at = [&](double step) { return mix.Step(bar, step); };
        const int root = roots[static_cast<std::size_t>(bar)];

        // The pulse: sixteenths on the root in a 3-3-2 accent, its filter slowly opening and closing.
        for (int step = 0; step < 16; ++step) {
            const bool accent = step == 0 || step == 3 || step == 6 || step == 8 || step == 11 || step == 14;
            // Sampled once per note at its start, so the pulse brightens in small steps. At the
            // start of the third bar, 5.33 s, it reaches 900, and the 1.3 below makes that 1170
            // Hz.
            const double cutoff = Breathe(at(step), loop / 2.0, 260.0, 900.0);
            mix.Place(I::Bass(I::Hz(root), mix.Beats(0.2), cutoff * 1.3, 2.5, 0.0f), at(step), accent ? 0.36f : 0.2f, 0.0f, 0.1f);
            if (step == 2 || step == 10) {
                // Two octaves above the root, with a seed that is different for each bar and step.
                // The echo repeats after three sixteenths, so a pluck at step 2 answers at step 5.
                mix.Place(I::Pluck(I::Hz(root + 24), mix.Beats(0.2), 0.4f, 0.5, 200 + static_cast<std::uint32_t>(bar * 16 + step)),
                          at(step), 0.14f, step == 2 ? -0.5f : 0.5f, 0.3f, 0.5f);
            }
        }
        // A heartbeat on 1 and 3.
        for (const int beatStep : {0, 8}) {
            mix.Place(kick, at(beatStep), 0.5f);
            // The second thump comes 1.15 sixteenths later, about 0.19 s, slightly behind the
            // grid.
            mix.Place(kick, at(beatStep + 1.15), 0.3f);
        }
        // Ticking: hats between the beats, a shaker on every other sixteenth, a rim on 4.
        for (int step = 2; step < 16; step += 4) {
            mix.Place(hat, at(step), 0.12f, 0.35f, 0.15f);
        }
        for (int step = 1; step < 16; step += 2) {
            mix.Place(shaker, at(step), 0.06f, -0.4f);
        }
        mix.Place(rim, at(12), 0.1f, 0.2f, 0.4f, 0.3f);

        // Dark strings.
        for (const int midi : chords[static_cast<std::size_t>(bar)]) {
            for (const float pan : {-0.5f, 0.5f}) {
                // Left and right copies get seeds one apart, and doubling midi keeps different
                // pitches from sharing one.
                mix.Place(I::Pad(I::Hz(midi), mix.Beats(4.1), at(0), padCutoff,
                                 300 + static_cast<std::uint32_t>(midi * 2 + (pan > 0 ? 1 : 0)), 0.9, 1.4),
                          at(0), 0.085f, pan, 0.6f);
            }
        }
        // Booms at the phrase heads; tom fills at the phrase ends.
        if (bar % 4 == 0) {
            mix.Place(boom, at(0), 0.35f, 0.0f, 0.4f);
        }
        if (bar == 3) {
            mix.Place(tomHigh, at(12), 0.3f, 0.2f, 0.3f);
            mix.Place(tomLow, at(14), 0.34f, -0.2f, 0.3f);
        }
        if (bar == 7) {
            for (int k = 0; k < 4; ++k) {
                // Four hits two steps apart, high and low in turn on opposite sides, rising from
                // 0.26 to 0.38.
                mix.Place(k % 2 ? tomLow : tomHigh, at(8 + 2 * k), 0.26f + 0.04f * k, k % 2 ? -0.25f : 0.25f, 0.3f);
            }
            mix.Place(swell, at(8), 0.14f, 0.0f, 0.3f);
            // Four beats long from the bar's start, so the sweep also ends on the seam.
            mix.Place(I::Whoosh(250.0, 5000.0, mix.Beats(4.0), 2.0, 17), at(0), 0.07f, 0.0f, 0.5f);
        }
        if (bar == 0) {
            mix.Place(crash, at(0), 0.16f, 0.1f, 0.4f);
        }
    }

    // A high tremolo holding the tension: E, then F against it, then D# leading home.
    mix.Place(I::Tremolo(I::Hz(76), mix.Beats(15.6), 6.0), mix.Beats(0.0), 0.06f, 0.3f, 0.8f);
    mix.Place(I::Tremolo(I::Hz(77), mix.Beats(7.6), 6.0), mix.Beats(16.0), 0.06f, -0.3f, 0.8f);
    // This last note lies a semitone below the E that opens the tremolo line again when the loop
    // restarts.
    mix.Place(I::Tremolo(I::Hz(75), mix.Beats(7.6), 6.0), mix.Beats(24.0), 0.06f, 0.3f, 0.8f);
    return mix.RenderLoop(loop, kMusicPeak);
}

}  // namespace soundgen
