#pragma once
// Plays the game's sound effects and its three music tracks from a pool of audio sources on its
// own object. At most one music track plays at a time and a track already playing is never
// restarted; music loops, effects play once. The player's music and sound switches silence each
// kind at the request, and every sound is muted (volume 0, still running) while a full-screen ad
// shows. The splash scene's copy is kept for the whole run, so one pool serves every scene.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/time/Routine.h"
#include "game/audio/AudioClipData.h"
#include "game/audio/SoundType.h"
#include "game/core/Singleton.h"

class SoundManager : public Singleton<SoundManager> {
public:
    // The name scene files use for this component.
    const char* TypeName() const override { return "SoundManager"; }

    // Subscribes the mute and restore handlers to the ad events (the registered copy only).
    void Start() override;
    // Unsubscribes them.
    void OnDestroy() override;

    // Plays a sound now, unless its switch is off, it has no clip, or it is the music already
    // playing.
    void PlaySound(SoundType soundType);
    // Plays a sound after waitTime seconds of game time (starts WaitPlay).
    void PlaySound(SoundType soundType, float waitTime);
    // A routine on this manager: waits waitTime seconds of game time, then plays the sound.
    engine::Routine WaitPlay(SoundType soundType, float waitTime);
    // Stops every pooled source whose clip is that type's clip.
    void StopSound(SoundType soundType);
    // Mutes every pooled source (runs on PauseSound); the sounds go on silently.
    void PauseBg();
    // Restores every pooled source to full volume (runs on ResumeSound).
    void ResumeSound();
    // The configured clip of a type, or null; the first lookup builds the clip map.
    std::shared_ptr<engine::AudioClip> GetAudioClip(SoundType soundType);
    // Plays the merge music (for a control bound to it).
    void OnMusicBtnClick();

    // The types of the pooled sources now playing, in pool order (a source whose clip is in no
    // row of the table is left out).
    std::vector<SoundType> PlayingSoundTypes() const;
    // The pool's sources still alive, in pool order (empty before the first play).
    std::vector<engine::AudioSource*> PooledSources() const;

    // The sound table, set in the scene file.
    std::vector<AudioClipData> audioClipDatas;
    // Built from audioClipDatas on the first lookup; the first row for a type wins.
    std::optional<std::map<SoundType, std::shared_ptr<engine::AudioClip>>> clipDicts;
    // The pool: created empty on the first play; sources on this object, each listed once.
    std::optional<std::vector<engine::Handle<engine::AudioSource>>> audioSources;

private:
    // True when a pooled source is playing this clip.
    bool IsClipPlaying(const std::shared_ptr<engine::AudioClip>& clip) const;
    // The last idle source in pool order, or a new one appended to the pool.
    engine::AudioSource* IdleSource();

    bool subscribed_ = false;
};
