/*
 * Produces one sample per call from a phase in [0, 1) that moves on by hz / kRate each time. Saw
 * and square start from the plain shape and use Blep to smooth the samples next to a jump.
 */
#include "dsp/Oscillator.h"

#include <cmath>

#include "dsp/Wave.h"

namespace soundgen {

namespace {
// The polyBLEP correction around a discontinuity at phase 0.
double Blep(double t, double dt) {
    // Just after the jump the value climbs from -1 to 0, and just before it from 0 to 1. A saw at
    // phase 0 gives -1 + 1 = 0, the middle of its jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
}  // namespace

void Oscillator::SetFrequency(double hz) { step_ = hz / kRate; }

void Oscillator::Advance() {
    phase_ += step_;
    phase_ -= std::floor(phase_);
}

float Oscillator::Sine() {
    const float v = static_cast<float>(std::sin(2.0 * 3.141592653589793 * phase_));
    Advance();
    return v;
}

float Oscillator::Triangle() {
    const float v = static_cast<float>(phase_ < 0.5 ? 4.0 * phase_ - 1.0 : 3.0 - 4.0 * phase_);
    Advance();
    return v;
}

float Oscillator::Saw() {
    const double v = 2.0 * phase_ - 1.0 - Blep(phase_, step_);
    Advance();
    return static_cast<float>(v);
}

float Oscillator::Square(double width) {
    double v = phase_ < width ? 1.0 : -1.0;
    v += Blep(phase_, step_);
    // Moves the falling edge from phase width to 0, where Blep expects it. It is subtracted
    // because this edge goes down.
    double shifted = phase_ + (1.0 - width);
    shifted -= std::floor(shifted);
    v -= Blep(shifted, step_);
    Advance();
    return static_cast<float>(v);
}

}  // namespace soundgen
