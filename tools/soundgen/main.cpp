// soundgen: synthesises every sound of the game into a folder as 16-bit 44.1 kHz WAV files,
// one per sound type (effects in mono, the three looping music tracks in stereo). The build runs
// it into the build folder's generated/Sounds; nothing is recorded or downloaded.
//
//     soundgen --out build/generated/Sounds
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "dsp/WavWriter.h"
#include "synth/MusicTracks.h"
#include "synth/SoundEffects.h"

namespace {

struct Job {
    const char* name;
    bool stereo;
    std::function<soundgen::Wave()> render;
};

int Usage() {
    std::fprintf(stderr, "usage: soundgen --out FOLDER\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else {
            return Usage();
        }
    }
    if (out.empty()) {
        return Usage();
    }
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "soundgen: cannot create %s: %s\n", out.string().c_str(), ec.message().c_str());
        return 1;
    }

    using soundgen::MusicTracks;
    using soundgen::SoundEffects;
    const std::vector<Job> jobs = {
        {"Award", false, SoundEffects::Award},
        {"Collar", false, SoundEffects::Collar},
        {"Diamond", false, SoundEffects::Diamond},
        {"ClickWeapon", false, SoundEffects::ClickWeapon},
        {"MergeWeapon", false, SoundEffects::MergeWeapon},
        {"NewWeapon", false, SoundEffects::NewWeapon},
        {"NewWeaponAfter", false, SoundEffects::NewWeaponAfter},
        {"Fire", false, SoundEffects::Fire},
        {"Reloading", false, SoundEffects::Reloading},
        {"Win", false, SoundEffects::Win},
        {"Lose", false, SoundEffects::Lose},
        {"InforBg", true, MusicTracks::InforBg},
        {"MergeBg", true, MusicTracks::MergeBg},
        {"ShootBg", true, MusicTracks::ShootBg},
    };

    const auto started = std::chrono::steady_clock::now();
    // Every sound renders on its own thread; the music tracks take the longest.
    std::vector<std::future<soundgen::Wave>> rendering;
    for (const Job& job : jobs) {
        rendering.push_back(std::async(std::launch::async, job.render));
    }
    std::size_t total = 0;
    int failures = 0;
    for (std::size_t k = 0; k < jobs.size(); ++k) {
        const soundgen::Wave wave = rendering[k].get();
        const std::filesystem::path file = out / (std::string(jobs[k].name) + ".wav");
        const std::size_t bytes = soundgen::WavWriter::Write(file, wave, jobs[k].stereo);
        if (bytes == 0) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", file.string().c_str());
            ++failures;
            continue;
        }
        total += bytes;
        std::printf("  %-15s %6.2f s  %s  %8zu bytes\n", jobs[k].name, wave.Seconds(), jobs[k].stereo ? "stereo" : "mono  ",
                    bytes);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("soundgen: %zu sounds, %.1f MB in %.2f s\n", jobs.size() - failures, total / 1e6, seconds);
    return failures == 0 ? 0 : 1;
}
