#pragma once
// Writes a wave as a 16-bit PCM WAV file at 44.1 kHz, stereo or folded to mono, with a little
// triangular dither so quiet tails fade out smoothly instead of stepping.
#include <filesystem>

#include "dsp/Wave.h"

namespace soundgen {

class WavWriter {
public:
    // Writes the file; returns its size in bytes, or 0 when it cannot be written.
    static std::size_t Write(const std::filesystem::path& file, const Wave& wave, bool stereo);
};

}  // namespace soundgen
