#pragma once
// A stereo room reverb (parallel damped combs into series all-passes, the classic Schroeder and
// Moorer design). It is linear, so a loop's reverb tail can be folded back onto its start.
#include <vector>

#include "dsp/Wave.h"

namespace soundgen {

class Reverb {
public:
    // roomSize in [0, 1) sets the decay, damping in [0, 1] darkens the tail.
    Reverb(float roomSize, float damping);
    // The reverberated signal of input, as long as input plus tailSeconds.
    Wave Process(const Wave& input, double tailSeconds);

private:
    struct Comb {
        std::vector<float> buffer;
        std::size_t pos = 0;
        float store = 0.0f;
    };
    struct AllPass {
        std::vector<float> buffer;
        std::size_t pos = 0;
    };
    float ProcessChannel(float in, std::vector<Comb>& combs, std::vector<AllPass>& allPasses);

    float feedback_;
    float damping_;
    std::vector<Comb> combsL_, combsR_;
    std::vector<AllPass> allPassL_, allPassR_;
};

}  // namespace soundgen
