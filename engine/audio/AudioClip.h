#pragma once
// A sound: a WAV file named by resource path ("Sounds/MergeBg" is Sounds/MergeBg.wav under
// the assets folder, or under the generated folder the build synthesises sounds into). Only
// the header is read when the clip is loaded, so even a run without an audio device knows
// every clip's length; the samples are read by the device back
// end when it first plays the clip. A file that is missing or unreadable gives a clip of length
// 0 that plays nothing, with one log line.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class AudioClip {
public:
    // Use Load; public for make_shared and for tests.
    AudioClip(std::string resourcePath, std::filesystem::path file);

    // The resource path, e.g. "Sounds/MergeBg".
    const std::string& Path() const { return path_; }
    // The file name's last element, e.g. "MergeBg".
    std::string Name() const;
    // The file the clip was read from.
    const std::filesystem::path& File() const { return file_; }
    // Length in seconds (0 when the file could not be read).
    double Length() const { return length_; }
    // Sample frames per second and channels, from the header (0 when unreadable).
    int Frequency() const { return frequency_; }
    int Channels() const { return channels_; }
    // True when the header was read and the clip holds at least one sample frame.
    bool IsReadable() const { return length_ > 0.0; }

    // The clip at a resource path (cached by file; the same file gives the same clip). Returns
    // null for an empty path; a path outside the assets folder throws AssetError.
    static std::shared_ptr<AudioClip> Load(const std::string& resourcePath);
    // Forgets every loaded clip (tests that rewrite files).
    static void ClearCache();

private:
    void ReadHeader();

    std::string path_;
    std::filesystem::path file_;
    double length_ = 0.0;
    int frequency_ = 0;
    int channels_ = 0;
};

}  // namespace engine
