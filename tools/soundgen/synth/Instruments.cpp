/*
 * Synthesises single notes as mono samples, one instrument per function. An instrument sizes its
 * buffer from the note or decay length, fills it from oscillators, sines or noise, shapes it with
 * an envelope and ends with Normalise, so a note that is not silent comes back with a peak of 1.
 * Notes shaped by Adsr get extra room for the release, while most struck sounds are cut after
 * several decay times and smoothed by FadeTail. Generators and filters are local to one call, and
 * noise starts from a fixed or passed-in seed, which makes renders repeatable.
 */
#include "synth/Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "dsp/Biquad.h"
#include "dsp/Noise.h"
#include "dsp/Oscillator.h"
#include "dsp/Wave.h"

namespace soundgen {

namespace {
constexpr double kTau = 6.283185307179586;
// Filters that sweep are re-tuned every few samples: smooth enough, and cheap.
constexpr int kControlRate = 16;

// Negative lengths become 0 first, because converting a negative double to an unsigned size is
// undefined. A fraction of a frame is dropped.
std::size_t FramesOf(double seconds) { return static_cast<std::size_t>(std::max(0.0, seconds) * kRate); }
double TimeOf(std::size_t i) { return static_cast<double>(i) / kRate; }

// Scales a note so its peak is 1 (silent notes stay silent).
void Normalise(Sound& s) {
    float peak = 0.0f;
    for (const float v : s) {
        peak = std::max(peak, std::fabs(v));
    }
    // The floor avoids dividing by 0 and keeps a nearly silent note from being blown up to full
    // scale.
    if (peak > 1e-9f) {
        for (float& v : s) {
            v /= peak;
        }
    }
}

// Ramps the end of a note to silence so it never clicks off.
void FadeTail(Sound& s, double seconds) {
    // A note shorter than the fade is faded over its whole length. Using k + 1 below brings the
    // last sample to 0.
    const std::size_t n = std::min(s.size(), FramesOf(seconds));
    for (std::size_t k = 0; k < n; ++k) {
        s[s.size() - n + k] *= 0.5f + 0.5f * static_cast<float>(std::cos(3.141592653589793 * (k + 1) / n));
    }
}

// A smooth rise from 0 to 1 over `seconds` (0 at t = 0, so notes never start with a click).
double Rise(double t, double seconds) {
    // Testing this first also means a rise of 0 seconds returns 1 without a division. The squared
    // sine below leaves 0 and reaches 1 with no slope, passing 0.5 halfway.
    if (t >= seconds) {
        return 1.0;
    }
    const double x = std::sin(0.5 * 3.141592653589793 * t / seconds);
    return x * x;
}

// Attack, decay to sustain, hold until the note ends, then release (seconds each).
double Adsr(double t, double length, double a, double d, double s, double r) {
    // Here d is a time constant, not a duration: d seconds after the attack, the level has covered
    // about 63 % of the way from 1 to s. The release does have a fixed end, r seconds after
    // length, so a buffer must run at least that far for the note to reach 0.
    double level = 0.0;
    if (t < a) {
        level = Rise(t, a);
    } else {
        level = s + (1.0 - s) * std::exp(-(t - a) / std::max(d, 1e-4));
    }
    if (t > length) {
        // The level held at note-off fades away.
        const double held = length < a ? Rise(length, a) : s + (1.0 - s) * std::exp(-(length - a) / std::max(d, 1e-4));
        // A note let go during its attack fades from the level it had reached, not from the peak.
        // At x = 0 the factor is 1, so the release starts without a jump.
        const double x = std::clamp((t - length) / r, 0.0, 1.0);
        level = held * 0.5 * (1.0 + std::cos(3.141592653589793 * x));
    }
    return level;
}

// The six square waves of a classic metallic hat, scaled by `pitch`.
float MetalSquares(std::array<Oscillator, 6>& osc) {
    float sum = 0.0f;
    for (Oscillator& o : osc) {
        sum += o.Square();
    }
    return sum / 6.0f;
}

std::array<Oscillator, 6> MakeMetalSquares(double pitch) {
    constexpr std::array<double, 6> kFreqs = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
    std::array<Oscillator, 6> osc;
    for (std::size_t k = 0; k < osc.size(); ++k) {
        // Start phases from 0 to 0.65 keep the edges of the six squares from lining up. The
        // assignment also resets the step to 0, so the frequency has to be set after it.
        osc[k] = Oscillator(0.13 * static_cast<double>(k));
        osc[k].SetFrequency(kFreqs[k] * pitch);
    }
    return osc;
}
}  // namespace

// Note 69 is 440 Hz and 12 semitones double it, so 81 gives 880. Fractional notes fall in between.
double Instruments::Hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

Sound Instruments::Kick(float punch, double decay) {
    // After six decay times the envelope is down to about 0.0025, so little is lost at the cut.
    // The cap takes over from a decay of 0.15 s.
    Sound s(FramesOf(std::min(0.9, decay * 6.0)));
    Noise noise(0x4B1C);
    Biquad clickTone(Biquad::Type::LowPass, 4500, 0.7);
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        // With a punch of 1 the pitch falls from 176 Hz towards 46 Hz. The phase is added up
        // sample by sample because multiplying a changing f by t would give the wrong pitch.
        const double f = 46.0 + 130.0 * punch * std::exp(-t / 0.032);
        phase += f / kRate;
        const double body = std::sin(kTau * phase) * std::exp(-t / decay) * Rise(t, 0.0012);
        const double click = clickTone.Process(noise.Next()) * std::exp(-t / 0.0016) * 0.5 * punch;
        // The tanh thickens the body; the click is added after it and so keeps its sharp edge.
        s[i] = static_cast<float>(std::tanh(1.7 * body) + click);
    }
    FadeTail(s, 0.01);
    Normalise(s);
    return s;
}

Sound Instruments::Snare(std::uint32_t seed, double decay) {
    Sound s(FramesOf(decay * 6.0));
    Noise noise(seed);
    Biquad high(Biquad::Type::HighPass, 1300, 0.7);
    Biquad low(Biquad::Type::LowPass, 9000, 0.7);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        // These two pitches are fixed, so the phase can come straight from t. The decay argument
        // shapes the noise and the buffer length, not the tones.
        const double tone = 0.5 * std::sin(kTau * 188.0 * t) * std::exp(-t / 0.045) +
                            0.3 * std::sin(kTau * 336.0 * t) * std::exp(-t / 0.03);
        const double snap = low.Process(high.Process(noise.Next())) * std::exp(-t / decay);
        s[i] = static_cast<float>((tone + 0.9 * snap) * Rise(t, 0.0008));
    }
    FadeTail(s, 0.01);
    Normalise(s);
    return s;
}

Sound Instruments::Clap(std::uint32_t seed) {
    Sound s(FramesOf(0.45));
    Noise noise(seed);
    Biquad band(Biquad::Type::BandPass, 1150, 1.1);
    Biquad high(Biquad::Type::HighPass, 700, 0.7);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        double env = 0.0;
        // Three quick bursts at 0, 11 and 23 ms sound like hands not quite together, and a longer
        // tail joins at 30 ms. The parts add up, so a new burst does not cut off the one before.
        for (const double start : {0.0, 0.011, 0.023}) {
            if (t >= start) {
                env += std::exp(-(t - start) / 0.0045) * Rise(t - start, 0.0006);
            }
        }
        if (t >= 0.03) {
            env += 0.65 * std::exp(-(t - 0.03) / 0.11);
        }
        s[i] = static_cast<float>(high.Process(band.Process(noise.Next())) * env);
    }
    FadeTail(s, 0.02);
    Normalise(s);
    return s;
}

Sound Instruments::HiHat(std::uint32_t seed, bool open) {
    // Open and closed differ in this value alone, which also sets the length: about 1.2 s against
    // 0.17 s.
    const double decay = open ? 0.2 : 0.028;
    Sound s(FramesOf(decay * 6.0 + 0.005));
    Noise noise(seed);
    // At this pitch the squares lie between about 370 and 1440 Hz, well under the 7200 Hz
    // high-pass, so mainly their upper harmonics and the noise are heard.
    auto squares = MakeMetalSquares(1.8);
    Biquad high(Biquad::Type::HighPass, 7200, 0.8);
    Biquad air(Biquad::Type::LowPass, 15000, 0.7);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        const float raw = 0.6f * MetalSquares(squares) + 0.55f * noise.Next();
        s[i] = static_cast<float>(air.Process(high.Process(raw)) * std::exp(-t / decay) * Rise(t, 0.0007));
    }
    FadeTail(s, 0.005);
    Normalise(s);
    return s;
}

Sound Instruments::Shaker(std::uint32_t seed) {
    Sound s(FramesOf(0.14));
    Noise noise(seed);
    Biquad band(Biquad::Type::BandPass, 6800, 0.9);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        // Both pieces equal 1 at 12 ms, so the change from rise to decay makes no step.
        const double env = t < 0.012 ? Rise(t, 0.012) : std::exp(-(t - 0.012) / 0.03);
        s[i] = static_cast<float>(band.Process(noise.Next()) * env);
    }
    FadeTail(s, 0.01);
    Normalise(s);
    return s;
}

Sound Instruments::Tom(double hz, double decay, std::uint32_t seed) {
    Sound s(FramesOf(decay * 6.0));
    Noise noise(seed);
    Biquad skin(Biquad::Type::LowPass, 1800, 0.7);
    double p1 = 0.0, p2 = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        // The pitch starts 45 % high and settles: a 100 Hz tom begins at 145 Hz. The overtone p2
        // uses the same f, so it bends along with the body.
        const double f = hz * (1.0 + 0.45 * std::exp(-t / 0.03));
        p1 += f / kRate;
        p2 += 1.593 * f / kRate;
        const double body = std::sin(kTau * p1) * std::exp(-t / decay) + 0.3 * std::sin(kTau * p2) * std::exp(-t / (decay * 0.4));
        const double hit = skin.Process(noise.Next()) * std::exp(-t / 0.012) * 0.35;
        s[i] = static_cast<float>((body + hit) * Rise(t, 0.001));
    }
    FadeTail(s, 0.02);
    Normalise(s);
    return s;
}

Sound Instruments::Cymbal(double seconds, std::uint32_t seed, bool swell) {
    Sound s(FramesOf(seconds));
    Noise noise(seed);
    auto squares = MakeMetalSquares(3.3);
    Biquad high(Biquad::Type::HighPass, 4200, 0.7);
    Biquad air(Biquad::Type::LowPass, 14000, 0.6);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        // A swell grows slowly and then steeply, with only about 0.16 of its level at half time.
        // Otherwise the sound decays to about 0.011 by the end of the buffer.
        const double env = swell ? std::pow(t / seconds, 2.6) : std::exp(-t / (seconds / 4.5)) * Rise(t, 0.002);
        const float raw = 0.45f * MetalSquares(squares) + 0.8f * noise.Next();
        s[i] = static_cast<float>(air.Process(high.Process(raw)) * env);
    }
    // A swell is loudest at its end, so its fade must be very short or it would eat the climax.
    FadeTail(s, swell ? 0.004 : 0.05);
    Normalise(s);
    return s;
}

Sound Instruments::Rim(std::uint32_t seed) {
    Sound s(FramesOf(0.07));
    Noise noise(seed);
    Biquad band(Biquad::Type::BandPass, 3200, 1.5);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        // The slowest part has a time constant of 12 ms, so by the end of the 70 ms buffer it is
        // down to about 0.003.
        const double tone = std::sin(kTau * 1650.0 * t) * std::exp(-t / 0.009) + 0.5 * std::sin(kTau * 520.0 * t) * std::exp(-t / 0.012);
        s[i] = static_cast<float>((tone + band.Process(noise.Next()) * std::exp(-t / 0.004) * 2.0) * Rise(t, 0.0005));
    }
    FadeTail(s, 0.005);
    Normalise(s);
    return s;
}

Sound Instruments::Bass(double hz, double seconds, double cutoff, double envAmount, float sub) {
    Sound s(FramesOf(seconds + 0.06));
    Oscillator saw(0.0), octaveDown(0.25);
    saw.SetFrequency(hz);
    octaveDown.SetFrequency(hz * 0.5);
    Biquad filter;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        // The test holds at i = 0, so the filter is tuned before its first sample. With a cutoff
        // of 400 and an envAmount of 2, the corner falls from 1200 Hz towards 400 Hz.
        if (i % kControlRate == 0) {
            filter.Set(Biquad::Type::LowPass, cutoff * (1.0 + envAmount * std::exp(-t / 0.09)), 1.1);
        }
        const double raw = 0.7 * saw.Saw() + sub * octaveDown.Square();
        const double amp = Adsr(t, seconds, 0.004, 0.16, 0.72, 0.05);
        // Saturation comes before the envelope, so the tone keeps its grit while the note fades.
        s[i] = static_cast<float>(std::tanh(1.4 * filter.Process(static_cast<float>(raw))) * amp);
    }
    Normalise(s);
    return s;
}

Sound Instruments::Pluck(double hz, double seconds, float brightness, double ring, std::uint32_t seed) {
    Sound s(FramesOf(seconds + 0.06));
    // A Karplus-Strong string: noise circulates in a delay about one period long, with the output
    // buffer itself as the delay line. At 440 Hz the period is 100.23 samples, so delay is 99.73,
    // whole is 99 and frac is 0.73.
    const double delay = kRate / hz - 0.5;  // the averaging filter adds half a sample
    const std::size_t whole = static_cast<std::size_t>(std::floor(delay));
    const double frac = delay - static_cast<double>(whole);
    // The loop runs about hz times a second, so this gain alone brings the level down to a
    // thousandth (-60 dB) after ring seconds. The averaging filter takes a little more from the
    // highs.
    const double gain = std::pow(10.0, -3.0 / (hz * ring));
    Noise noise(seed);
    // Goes from 0.15 for the brightest pluck to 0.95 for the dullest; a higher value smooths the
    // starting noise more.
    const float smooth = 0.15f + 0.8f * (1.0f - std::clamp(brightness, 0.0f, 1.0f));
    float excite = 0.0f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        double v = 0.0;
        // Noise goes in for about one period, and from then on the string feeds on its own past.
        if (i <= whole + 1) {
            excite = excite * smooth + noise.Next() * (1.0f - smooth);
            v = excite;
        }
        // The oldest sample read is s[i - whole - 2], so the feedback cannot start earlier.
        if (i >= whole + 2) {
            // Mixing neighbours by frac gives the fractional delay that keeps the string in tune.
            // Here b is the same signal one sample earlier than a, and averaging the two makes
            // highs die first.
            const double a = (1.0 - frac) * s[i - whole] + frac * s[i - whole - 1];
            const double b = (1.0 - frac) * s[i - whole - 1] + frac * s[i - whole - 2];
            v += gain * 0.5 * (a + b);
        }
        s[i] = static_cast<float>(v);
    }
    // The feedback loop is done; now the note's own shape: no DC, a soft end.
    Biquad dc(Biquad::Type::HighPass, 35, 0.7);
    // This needs its own pass: shaping s[i] in the loop above would change what later samples read
    // back.
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        // With a sustain of 1 the decay time has no effect, so the string's own decay is heard
        // until the release.
        s[i] = static_cast<float>(dc.Process(s[i]) * Adsr(t, seconds, 0.0008, 10.0, 1.0, 0.05));
    }
    Normalise(s);
    return s;
}

Sound Instruments::Mallet(double hz, double decay) {
    Sound s(FramesOf(decay * 5.0));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        double v = std::sin(kTau * hz * t) * std::exp(-t / decay);
        // A plain sine has no protection against aliasing, so high partials are left out. The 9.2
        // partial goes from notes of about 1957 Hz up, the 3.93 one from about 4580 Hz.
        if (hz * 3.93 < 18000) {
            v += 0.32 * std::sin(kTau * 3.93 * hz * t) * std::exp(-t / (decay * 0.16));
        }
        if (hz * 9.2 < 18000) {
            v += 0.08 * std::sin(kTau * 9.2 * hz * t) * std::exp(-t / 0.008);
        }
        s[i] = static_cast<float>(v * (1.0 - std::exp(-t / 0.0012)));
    }
    FadeTail(s, 0.02);
    Normalise(s);
    return s;
}

Sound Instruments::Metal(double hz, double decay, float brightness, std::uint32_t seed) {
    constexpr std::array<double, 6> kModes = {1.0, 2.756, 5.404, 8.933, 13.344, 18.64};
    Sound s(FramesOf(decay * 5.0 + 0.01));
    Noise noise(seed);
    std::array<double, 6> freq{};
    std::array<double, 6> amp{};
    std::array<double, 6> life{};
    for (std::size_t k = 0; k < kModes.size(); ++k) {
        // Detunes each mode by up to 0.6 %. The same noise stream later feeds the click, so a
        // change to the number of modes changes the click too.
        freq[k] = hz * kModes[k] * (1.0 + 0.006 * noise.Next());
        // Modes from 19 kHz up are muted to avoid aliasing. At a brightness of 0.5, each mode
        // below that has 0.6 of the strength of the one before.
        amp[k] = freq[k] < 19000 ? std::pow(0.35 + 0.5 * brightness, static_cast<double>(k)) : 0.0;
        // Higher modes die sooner; the sixth lasts decay / 4.5.
        life[k] = decay / (1.0 + 0.7 * static_cast<double>(k));
    }
    Biquad clickTone(Biquad::Type::HighPass, 2500, 0.7);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        double v = 0.0;
        for (std::size_t k = 0; k < kModes.size(); ++k) {
            v += amp[k] * std::sin(kTau * freq[k] * t + 0.7 * static_cast<double>(k)) * std::exp(-t / life[k]);
        }
        // The modes start at staggered phases, so their sum is not 0 at t = 0, and this short rise
        // removes the step. The click comes after it to stay sharp.
        v *= Rise(t, 0.0004);
        v += clickTone.Process(noise.Next()) * std::exp(-t / 0.0015) * 0.8 * brightness;
        s[i] = static_cast<float>(v);
    }
    FadeTail(s, 0.01);
    Normalise(s);
    return s;
}

Sound Instruments::Bell(double hz, double ratio, double index, double decay) {
    Sound s(FramesOf(decay * 5.0));
    double carrier = 0.0, modulator = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        // The modulation fades faster than the level, so a bright strike mellows towards a plain
        // sine.
        const double depth = index * std::exp(-t / (decay * 0.3));
        const double v = std::sin(kTau * carrier + depth * std::sin(kTau * modulator));
        carrier += hz / kRate;
        modulator += hz * ratio / kRate;
        s[i] = static_cast<float>(v * std::exp(-t / decay) * Rise(t, 0.001));
    }
    FadeTail(s, 0.03);
    Normalise(s);
    return s;
}

Sound Instruments::Brass(double hz, double seconds, float brightness) {
    Sound s(FramesOf(seconds + 0.16));
    std::array<Oscillator, 3> saws = {Oscillator(0.0), Oscillator(0.31), Oscillator(0.67)};
    constexpr std::array<double, 3> kDetune = {1.0, 1.0035, 0.9966};
    Biquad filter, filter2;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        // Vibrato waits 0.22 s and reaches its full 0.45 % at 0.52 s, so short notes stay
        // straight.
        const double vibrato = 1.0 + 0.0045 * std::clamp((t - 0.22) / 0.3, 0.0, 1.0) * std::sin(kTau * 5.3 * t);
        if (i % kControlRate == 0) {
            // The filter opens quickly and then settles at 0.62. At 440 Hz and a brightness of 1,
            // the cutoff starts at 822 Hz and ends near 2730 Hz.
            const double open = (1.0 - std::exp(-t / 0.022)) * (0.62 + 0.38 * std::exp(-t / 0.18));
            const double cutoff = hz * (1.3 + brightness * 7.0 * open) + 250.0;
            filter.Set(Biquad::Type::LowPass, cutoff, 0.9);
            filter2.Set(Biquad::Type::LowPass, cutoff * 1.6, 0.6);
        }
        double raw = 0.0;
        for (std::size_t k = 0; k < saws.size(); ++k) {
            // Retuning changes the step but not the phase, so the vibrato makes no clicks. The
            // outer saws sit about 6 cents either side of the note and beat against the middle
            // one.
            saws[k].SetFrequency(hz * kDetune[k] * vibrato);
            raw += saws[k].Saw();
        }
        const double amp = Adsr(t, seconds, 0.028, 0.12, 0.84, 0.13);
        s[i] = static_cast<float>(std::tanh(1.2 * filter2.Process(filter.Process(static_cast<float>(raw / 3.0)))) * amp);
    }
    Normalise(s);
    return s;
}

Sound Instruments::Lead(double hz, double seconds) {
    Sound s(FramesOf(seconds + 0.12));
    Oscillator tri(0.0), square(0.5);
    Biquad filter(Biquad::Type::LowPass, 3800, 0.7);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        const double vibrato = 1.0 + 0.0035 * std::clamp((t - 0.18) / 0.25, 0.0, 1.0) * std::sin(kTau * 5.6 * t);
        tri.SetFrequency(hz * vibrato);
        square.SetFrequency(hz * vibrato);
        // The triangle carries the note, and a little narrow square adds edge and even harmonics.
        const double raw = tri.Triangle() + 0.18 * square.Square(0.35);
        s[i] = static_cast<float>(filter.Process(static_cast<float>(raw)) * Adsr(t, seconds, 0.012, 0.14, 0.74, 0.1));
    }
    Normalise(s);
    return s;
}

Sound Instruments::Pad(double hz, double seconds, double startSeconds, const std::function<double(double)>& cutoffAt,
                       std::uint32_t seed, double attack, double release) {
    constexpr std::array<double, 5> kCents = {-13.0, -5.0, 0.0, 6.0, 12.0};
    Sound s(FramesOf(seconds + release));
    Noise noise(seed);
    std::array<Oscillator, 5> saws;
    for (std::size_t k = 0; k < saws.size(); ++k) {
        // Seeded random phases keep the five detuned saws from starting in step.
        saws[k] = Oscillator(noise.Unit());
        saws[k].SetFrequency(hz * std::pow(2.0, kCents[k] / 1200.0));
    }
    Oscillator sub(0.0);
    sub.SetFrequency(hz);
    Biquad low1, low2;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        if (i % (kControlRate * 2) == 0) {
            // The curve is read at startSeconds plus the time within the note, so notes that begin
            // at different times can follow one shared sweep. It is called every 32 samples, about
            // 0.7 ms.
            const double cutoff = cutoffAt(startSeconds + t);
            low1.Set(Biquad::Type::LowPass, cutoff, 0.7);
            low2.Set(Biquad::Type::LowPass, cutoff, 0.6);
        }
        double raw = 0.0;
        for (Oscillator& o : saws) {
            raw += o.Saw();
        }
        raw = raw / 5.0 + 0.35 * sub.Sine();
        const double amp = Adsr(t, seconds, attack, 1.0, 1.0, release);
        s[i] = static_cast<float>(low2.Process(low1.Process(static_cast<float>(raw))) * amp);
    }
    Normalise(s);
    return s;
}

Sound Instruments::Tremolo(double hz, double seconds, double rateHz) {
    Sound s(FramesOf(seconds + 0.7));
    Oscillator a(0.0), b(0.4);
    Biquad filter(Biquad::Type::LowPass, 2600, 0.7);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        const double vibrato = 1.0 + 0.003 * std::sin(kTau * 4.8 * t);
        a.SetFrequency(hz * vibrato);
        // The second saw is 0.4 % sharp, so a 500 Hz note beats about twice a second.
        b.SetFrequency(hz * 1.004 * vibrato);
        const double raw = 0.5 * (a.Saw() + b.Saw());
        // Swings between 0.24 and 1, so the pulse never falls silent.
        const double trem = 0.62 + 0.38 * std::sin(kTau * rateHz * t);
        s[i] = static_cast<float>(filter.Process(static_cast<float>(raw)) * trem * Adsr(t, seconds, 0.5, 1.0, 1.0, 0.7));
    }
    Normalise(s);
    return s;
}

Sound Instruments::Whoosh(double fromHz, double toHz, double seconds, double q, std::uint32_t seed) {
    Sound s(FramesOf(seconds));
    Noise noise(seed);
    Biquad band;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double x = TimeOf(i) / seconds;
        if (i % kControlRate == 0) {
            // Takes equal time per octave: a sweep from 200 to 3200 Hz passes 800 Hz halfway. Both
            // ends must be above 0 for the ratio to work.
            band.Set(Biquad::Type::BandPass, fromHz * std::pow(toHz / fromHz, x), q);
        }
        // Starts at 0 and returns to it at the end, so no FadeTail is needed.
        const double env = std::pow(std::sin(3.141592653589793 * x), 2.0);
        s[i] = static_cast<float>(band.Process(noise.Next()) * env);
    }
    Normalise(s);
    return s;
}

Sound Instruments::NoiseBurst(double lowHz, double highHz, double attack, double decay, std::uint32_t seed) {
    Sound s(FramesOf(attack + decay * 6.0));
    Noise noise(seed);
    Biquad high(Biquad::Type::HighPass, lowHz, 0.7);
    Biquad low(Biquad::Type::LowPass, highHz, 0.7);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        // The decay starts at 1, just where the rise ends, and has six time constants before the
        // buffer stops.
        const double env = t < attack ? Rise(t, attack) : std::exp(-(t - attack) / decay);
        s[i] = static_cast<float>(low.Process(high.Process(noise.Next())) * env);
    }
    FadeTail(s, 0.005);
    Normalise(s);
    return s;
}

Sound Instruments::Chirp(double fromHz, double toHz, double sweep, double decay) {
    Sound s(FramesOf(decay * 6.0));
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        // The glide lasts sweep seconds, up or down, and the min then holds the pitch at toHz
        // while the note rings out.
        const double f = fromHz * std::pow(toHz / fromHz, std::min(1.0, t / sweep));
        phase += f / kRate;
        s[i] = static_cast<float>(std::sin(kTau * phase) * std::exp(-t / decay) * Rise(t, 0.001));
    }
    FadeTail(s, 0.005);
    Normalise(s);
    return s;
}

}  // namespace soundgen
