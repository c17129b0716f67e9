#pragma once
// A component that plays one clip at a time: it holds the clip, whether it loops and its
// volume, and plays through the audio engine's back end. The volume may change while the clip
// plays; a change of loop applies from the next Play. Disabling or destroying the source stops
// its sound.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    // The name template files use for this component.
    const char* TypeName() const override { return "AudioSource"; }

    // The clip played by Play (may be null). Setting another clip stops the one playing.
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    // Whether Play repeats the clip endlessly.
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Volume in [0, 1]; applies at once to the sound playing.
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    // Starts the clip from its beginning (restarting it if it plays). Nothing without a clip or
    // while the source is disabled or its object inactive.
    void Play();
    // Stops the sound, if any.
    void Stop();
    // True while the clip plays (also at volume 0).
    bool IsPlaying() const;

    // Plays at once when enabled, if set in a scene file.
    bool playOnAwake = false;

    // Starts the clip when playOnAwake is set.
    void OnEnable() override;
    // Stops the sound.
    void OnDisable() override;
    // Stops the sound.
    void OnDestroy() override;

private:
    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    int voice_ = 0;
};

}  // namespace engine
