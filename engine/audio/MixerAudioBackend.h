#pragma once
// The device back end on SDL2_mixer: each playing voice has a mixer channel of its own (the
// channel count grows when every channel is busy), looping voices play their channel endlessly,
// and a voice has finished once its channel is idle or was handed to another voice. Clips are
// decoded on first play and kept until the device closes.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class MixerAudioBackend : public AudioBackend {
public:
    // Opens the default audio device; null, with the reason in problem, when none opens.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& problem);
    // Halts every channel, frees the decoded clips and closes the device.
    ~MixerAudioBackend() override;

    // "SDL2_mixer".
    const char* Name() const override { return "SDL2_mixer"; }
    // Plays the clip on an idle channel (volume set first); false when it cannot be decoded.
    bool Start(int voice, const AudioClip& clip, bool loop, float volume) override;
    // Halts the voice's channel if the voice still owns it.
    void Stop(int voice) override;
    // True while the voice owns a channel that is still playing.
    bool IsPlaying(int voice) const override;
    // Sets the channel volume of a playing voice.
    void SetVolume(int voice, float volume) override;
    // The device keeps its own time: nothing to do.
    void Advance(double /*seconds*/) override {}
    // Halts every channel.
    void StopAll() override;

private:
    MixerAudioBackend() = default;
    // The decoded clip (cached), or null when the file cannot be decoded.
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    // An idle channel, adding channels when all are busy; -1 when none can be had.
    int FreeChannel();
    // The channel a voice plays on, or -1.
    int ChannelOf(int voice) const;

    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<int> channelVoice_;  // the voice last started on each channel (0: none)
};

}  // namespace engine
