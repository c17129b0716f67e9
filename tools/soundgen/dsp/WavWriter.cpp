/*
 * Builds the whole WAV file in memory, a 44-byte header followed by the samples, and then writes
 * it in one go. The Put helpers append at the end of the buffer, so their calls must stay in the
 * order of the file's fields.
 */
#include "dsp/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "dsp/Noise.h"

namespace soundgen {

namespace {
// Writes the low byte first whatever the host's byte order: 44100 becomes 44 AC 00 00 in hex.
void PutU32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}
void PutU16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }
}  // namespace

std::size_t WavWriter::Write(const std::filesystem::path& file, const Wave& wave, bool stereo) {
    const std::uint16_t channels = stereo ? 2 : 1;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(wave.Frames() * channels * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // This size leaves out the tag and the size field themselves, hence 36 and not 44.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, channels);
    PutU32(out, kRate);
    PutU32(out, kRate * channels * 2);
    PutU16(out, static_cast<std::uint16_t>(channels * 2));
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);

    // The fixed seed makes equal waves give equal files.
    Noise dither(0xD17E);
    const auto sample = [&](float v) {
        const float tpdf = (dither.Next() + dither.Next()) * 0.5f;  // about one bit, triangular
        const long s = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f + tpdf);
        // Dither can push a full-scale sample out of range: 32767 + 0.6 rounds to 32768, which
        // would wrap to a negative value in 16 bits without this second clamp.
        PutU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp(s, -32768L, 32767L))));
    };
    for (std::size_t i = 0; i < wave.Frames(); ++i) {
        if (stereo) {
            sample(wave.Left()[i]);
            sample(wave.Right()[i]);
        } else {
            sample(0.5f * (wave.Left()[i] + wave.Right()[i]));
        }
    }

    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    if (!f.write(out.data(), static_cast<std::streamsize>(out.size()))) {
        return 0;
    }
    return out.size();
}

}  // namespace soundgen
