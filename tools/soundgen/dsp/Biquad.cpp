/*
 * Works out the five coefficients that Process runs on, each divided by a0 so no division is
 * needed per sample. The filter memory z1_ and z2_ is not touched, so a sweep can retune in
 * mid-note without restarting the sound.
 */
#include "dsp/Biquad.h"

#include <algorithm>
#include <cmath>

#include "dsp/Wave.h"

namespace soundgen {

void Biquad::Set(Type type, double frequency, double q) {
    // The corner is held between 10 Hz and 19845 Hz, below half the sample rate, so w stays inside
    // (0, pi) and alpha stays positive.
    const double f = std::clamp(frequency, 10.0, 0.45 * kRate);
    const double w = 2.0 * 3.141592653589793 * f / kRate;
    const double cw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
    double b0 = 0, b1 = 0, b2 = 0;
    switch (type) {
        case Type::LowPass:
            b0 = (1 - cw) / 2;
            b1 = 1 - cw;
            b2 = (1 - cw) / 2;
            break;
        case Type::HighPass:
            b0 = (1 + cw) / 2;
            b1 = -(1 + cw);
            b2 = (1 + cw) / 2;
            break;
        case Type::BandPass:
            b0 = alpha;
            b1 = 0;
            b2 = -alpha;
            break;
    }
    const double a0 = 1 + alpha;
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2 * cw / a0;
    a2_ = (1 - alpha) / a0;
}

}  // namespace soundgen
