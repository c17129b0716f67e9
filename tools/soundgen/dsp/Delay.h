#pragma once
// A ping-pong echo: repeats bounce between left and right, each a little darker and quieter.
// Linear, like the reverb, so loops fold cleanly.
#include "dsp/Wave.h"

namespace soundgen {

class Delay {
public:
    // seconds between repeats, feedback in [0, 1), tone: the low-pass corner of the repeats in Hz.
    Delay(double seconds, float feedback, double tone);
    // The echoes of input (without the input itself), as long as input plus tailSeconds.
    Wave Process(const Wave& input, double tailSeconds) const;

private:
    double seconds_;
    float feedback_;
    double tone_;
};

}  // namespace soundgen
