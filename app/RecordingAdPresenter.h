#pragma once
// Hands full-screen ads on to the presenter that really shows them (the desktop's overlay) and
// tells the recorder how each one ended, as the player left it.
#include "app/PlayRecorder.h"
#include "engine/platform/ads/AdPresenter.h"

class RecordingAdPresenter : public engine::AdPresenter {
public:
    RecordingAdPresenter(engine::AdPresenter& shows, PlayRecorder& recorder) : shows_(shows), recorder_(recorder) {}

    void PresentRewardedVideo(const std::string& placement, std::function<void(engine::VideoEnd)> ended) override;
    void PresentInterstitial(const std::string& placement, std::function<void()> ended) override;

private:
    engine::AdPresenter& shows_;
    PlayRecorder& recorder_;
};
