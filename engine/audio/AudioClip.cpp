/*
 * Turns a resource path into a shared clip and works out its length from the WAV header alone,
 * without reading the samples. Load resolves the path, looks the file up in a process-wide cache
 * and only on a miss builds a clip, whose constructor parses the header. Parsing logs a bad file
 * and returns early, so such a file still gives a clip, with length 0, and that clip is cached
 * like a good one.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <map>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<AudioClip>>& LoadedClips() {
    static std::map<std::string, std::shared_ptr<AudioClip>> cache;
    return cache;
}

// WAV numbers are little-endian; assembling them from bytes gives the same result whatever the
// host's byte order. Bytes 44 AC 00 00 give 44100.
std::uint32_t ReadU32(const std::array<unsigned char, 4>& b) {
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

std::uint16_t ReadU16(const unsigned char* b) {
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

}  // namespace

AudioClip::AudioClip(std::string resourcePath, std::filesystem::path file)
    : path_(std::move(resourcePath)), file_(std::move(file)) {
    ReadHeader();
}

std::string AudioClip::Name() const {
    const auto slash = path_.find_last_of('/');
    std::string name = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    // A dot in first place is kept, so a name such as ".wav" does not become empty.
    if (const auto dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) {
        name.resize(dot);
    }
    return name;
}

// Walks the RIFF chunks for "fmt " and "data"; anything malformed leaves the length at 0.
void AudioClip::ReadHeader() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        Log::Warn("Audio: cannot read " + Resources::DisplayName(path_, ".wav") + " (file not found)");
        return;
    }
    in.seekg(0, std::ios::end);
    const auto fileSize = static_cast<std::uint64_t>(in.tellg());
    in.seekg(0, std::ios::beg);

    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) ||
        std::string(riff.begin(), riff.begin() + 4) != "RIFF" || std::string(riff.begin() + 8, riff.end()) != "WAVE") {
        Log::Warn("Audio: " + Resources::DisplayName(path_, ".wav") + " is not a WAV file");
        return;
    }

    int blockAlign = 0;
    std::uint64_t dataBytes = 0;
    bool haveData = false;
    std::uint64_t offset = 12;
    // Each chunk opens with 8 bytes, a 4-byte id and a 4-byte size. The walk ends at the data
    // chunk, so the format must come before it to be seen.
    while (offset + 8 <= fileSize && !haveData) {
        std::array<unsigned char, 4> id{};
        std::array<unsigned char, 4> size{};
        in.seekg(static_cast<std::streamoff>(offset));
        if (!in.read(reinterpret_cast<char*>(id.data()), 4) || !in.read(reinterpret_cast<char*>(size.data()), 4)) {
            break;
        }
        const std::string chunk(id.begin(), id.end());
        const std::uint64_t chunkSize = ReadU32(size);
        const std::uint64_t body = offset + 8;
        if (chunk == "fmt " && chunkSize >= 16) {
            std::array<unsigned char, 16> fmt{};
            if (!in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) {
                break;
            }
            channels_ = ReadU16(&fmt[2]);
            frequency_ = static_cast<int>(ReadU32({fmt[4], fmt[5], fmt[6], fmt[7]}));
            blockAlign = ReadU16(&fmt[12]);
        } else if (chunk == "data") {
            // A streamed file may leave the size unset: take what the file holds.
            dataBytes = std::min<std::uint64_t>(chunkSize, fileSize - body);
            haveData = true;
        }
        // Chunks are padded to an even length: a 5-byte body at 20 puts the next header at 26.
        offset = body + chunkSize + (chunkSize & 1);
    }

    if (!haveData || channels_ <= 0 || frequency_ <= 0 || blockAlign <= 0) {
        Log::Warn("Audio: " + Resources::DisplayName(path_, ".wav") + " has no readable sound data");
        channels_ = 0;
        frequency_ = 0;
        return;
    }
    // Whole frames only, by integer division: 176400 bytes at 4 bytes a frame are 44100 frames,
    // one second at 44100 Hz.
    length_ = static_cast<double>(dataBytes / static_cast<std::uint64_t>(blockAlign)) / frequency_;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& resourcePath) {
    if (resourcePath.empty()) {
        return nullptr;
    }
    const std::filesystem::path file = Resources::Resolve(resourcePath, ".wav");
    // Normalised so that spellings such as "a/./b" and "a/b" share one entry; the clip keeps the
    // resource path it was first loaded by.
    const std::string key = file.lexically_normal().string();
    auto& cache = LoadedClips();
    if (const auto it = cache.find(key); it != cache.end()) {
        return it->second;
    }
    auto clip = std::make_shared<AudioClip>(resourcePath, file);
    cache[key] = clip;
    return clip;
}

void AudioClip::ClearCache() { LoadedClips().clear(); }

}  // namespace engine
