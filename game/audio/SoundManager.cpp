/*
 * Plays clips through a pool of audio sources that grows on demand. PlaySound checks the player's
 * switches, stops competing music, looks up the clip and starts it on a source from IdleSource.
 * Stopping, muting and the playing queries walk the same pool through PooledSources, which filters
 * out destroyed sources. Sounds are matched by clip rather than by type, so types sharing a clip
 * are treated alike. The pool and the clip map are both created on first use.
 */
#include "game/audio/SoundManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/DataManager.h"
#include "game/core/EventCenter.h"

namespace {
const bool soundManagerRegistered = engine::ComponentRegistry::Register<SoundManager>("SoundManager", [](auto& type) {
    Singleton<SoundManager>::SingletonFields(type);
    type.Field("audioClipDatas", &SoundManager::audioClipDatas);
});

// The music tracks a track stops before it starts, in the order they are stopped.
std::vector<SoundType> OtherMusic(SoundType track) {
    switch (track) {
        case SoundType::MergeBg: return {SoundType::InforBg, SoundType::ShootBg};
        case SoundType::InforBg: return {SoundType::MergeBg, SoundType::ShootBg};
        case SoundType::ShootBg: return {SoundType::MergeBg, SoundType::InforBg};
        default: return {};
    }
}
}  // namespace

void SoundManager::Start() {
    // A second copy (the splash loaded again) is removing itself and must not listen.
    if (IsDuplicate()) {
        return;
    }
    EventCenter::AddListener(GameEventType::PauseSound, CallBack<>(this, &SoundManager::PauseBg));
    EventCenter::AddListener(GameEventType::ResumeSound, CallBack<>(this, &SoundManager::ResumeSound));
    subscribed_ = true;
}

void SoundManager::OnDestroy() {
    // A duplicate never subscribed in Start, so it has nothing to remove. Clearing the flag also
    // makes a second call do nothing.
    if (!subscribed_) {
        return;
    }
    subscribed_ = false;
    // These must name the same object and methods as the AddListener calls in Start.
    EventCenter::RemoveListener(GameEventType::PauseSound, CallBack<>(this, &SoundManager::PauseBg));
    EventCenter::RemoveListener(GameEventType::ResumeSound, CallBack<>(this, &SoundManager::ResumeSound));
}

void SoundManager::PlaySound(SoundType soundType) {
    // The pool has to exist before IdleSource, which appends to it without checking.
    if (!audioSources) {
        audioSources.emplace();
    }
    if (IsMusic(soundType)) {
        if (!DataManager::MusicOn()) {
            return;
        }
        // Tested before anything is stopped or started, so asking again for the current track
        // leaves it running from where it is.
        if (IsClipPlaying(GetAudioClip(soundType))) {
            return;
        }
        for (const SoundType other : OtherMusic(soundType)) {
            StopSound(other);
        }
    } else if (!DataManager::SoundOn()) {
        return;
    }

    const std::shared_ptr<engine::AudioClip> clip = GetAudioClip(soundType);
    if (!clip) {
        return;
    }
    engine::AudioSource* source = IdleSource();
    // Set on every play, because a reused source may still carry the loop setting of its previous
    // sound.
    source->SetLoop(IsMusic(soundType));
    source->SetClip(clip);
    source->Play();
}

void SoundManager::PlaySound(SoundType soundType, float waitTime) { StartCoroutine(WaitPlay(soundType, waitTime)); }

engine::Routine SoundManager::WaitPlay(SoundType soundType, float waitTime) {
    // The switches are checked by PlaySound after the wait, so turning sound off in the meantime
    // silences the delayed request.
    co_await engine::WaitForSeconds{waitTime};
    PlaySound(soundType);
}

void SoundManager::StopSound(SoundType soundType) {
    const std::shared_ptr<engine::AudioClip> clip = GetAudioClip(soundType);
    if (!clip) {
        return;
    }
    for (engine::AudioSource* source : PooledSources()) {
        if (source->Clip() == clip) {
            // The source stays in the pool and becomes available to IdleSource again.
            source->Stop();
        }
    }
}

void SoundManager::PauseBg() {
    for (engine::AudioSource* source : PooledSources()) {
        source->SetVolume(0.0f);
    }
}

void SoundManager::ResumeSound() {
    for (engine::AudioSource* source : PooledSources()) {
        source->SetVolume(1.0f);
    }
}

std::shared_ptr<engine::AudioClip> SoundManager::GetAudioClip(SoundType soundType) {
    if (!clipDicts) {
        clipDicts.emplace();
        for (const AudioClipData& data : audioClipDatas) {
            // try_emplace keeps an existing entry, so of two rows for Fire the first one supplies
            // the clip. Rows added to audioClipDatas after this first lookup are not seen.
            clipDicts->try_emplace(data.soundType, data.audioClip);
        }
    }
    const auto it = clipDicts->find(soundType);
    return it == clipDicts->end() ? nullptr : it->second;
}

void SoundManager::OnMusicBtnClick() { PlaySound(SoundType::MergeBg); }

std::vector<SoundType> SoundManager::PlayingSoundTypes() const {
    std::vector<SoundType> playing;
    for (const engine::AudioSource* source : PooledSources()) {
        if (!source->IsPlaying()) {
            continue;
        }
        // The table's first row with this clip names it.
        for (const AudioClipData& data : audioClipDatas) {
            if (data.audioClip && data.audioClip == source->Clip()) {
                playing.push_back(data.soundType);
                break;
            }
        }
    }
    return playing;
}

std::vector<engine::AudioSource*> SoundManager::PooledSources() const {
    std::vector<engine::AudioSource*> sources;
    if (audioSources) {
        for (const auto& handle : *audioSources) {
            if (engine::AudioSource* source = handle.Get()) {
                sources.push_back(source);
            }
        }
    }
    return sources;
}

bool SoundManager::IsClipPlaying(const std::shared_ptr<engine::AudioClip>& clip) const {
    // Rejected early so that a null clip cannot match a source that has no clip set.
    if (!clip) {
        return false;
    }
    for (const engine::AudioSource* source : PooledSources()) {
        if (source->Clip() == clip && source->IsPlaying()) {
            return true;
        }
    }
    return false;
}

engine::AudioSource* SoundManager::IdleSource() {
    const std::vector<engine::AudioSource*> sources = PooledSources();
    // Searched from the back: if the first and third of three sources are idle, the third is
    // returned. A source is added only when all are busy, so the pool grows with the number of
    // overlapping sounds.
    for (auto it = sources.rbegin(); it != sources.rend(); ++it) {
        if (!(*it)->IsPlaying()) {
            return *it;
        }
    }
    engine::AudioSource* created = GetGameObject()->AddComponent<engine::AudioSource>();
    audioSources->push_back(created);
    return created;
}
