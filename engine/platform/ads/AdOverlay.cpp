/*
 * Builds a full-screen overlay out of UI objects and runs it until it is closed. The two Show
 * functions call Build and then store the caller's callback on the new component. Update counts a
 * video down and refreshes its label, while the close button leads to Close, which reports the
 * outcome and destroys the whole object tree. The source of video titles is shared by all
 * overlays, so it has to be set before the video that should use it is shown.
 */
#include "engine/platform/ads/AdOverlay.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// The cast is unchecked, so the object's transform must really be a RectTransform; the objects
// passed here are all created with true as Create's last argument.
RectTransform* Rect(GameObject* o) { return static_cast<RectTransform*>(o->GetTransform()); }

// A child filling its parent (stretch anchors), or placed at a point of it with a size.
GameObject* Child(GameObject* parent, const std::string& name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    GameObject* o = GameObject::Create(name, parent, true);
    RectTransform* r = Rect(o);
    r->SetAnchorMin(anchor);
    r->SetAnchorMax(anchor);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(position);
    return o;
}

Text* Label(GameObject* parent, const std::string& name, const std::string& text, int size, glm::vec2 position,
            glm::vec2 box, bool bold) {
    GameObject* o = Child(parent, name, {0.5f, 0.5f}, position, box);
    auto* label = o->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
    label->SetStyle(bold ? FontStyle::Bold : FontStyle::Normal);
    label->SetAlignment(TextAnchor::MiddleCenter);
    return label;
}

std::string CountdownText(float remaining, bool video) {
    if (!video) {
        return "Tap \xC3\x97 to continue";  // "×"
    }
    if (remaining <= 0.0f) {
        // The space after the escape matters: a hex escape takes in every hex digit that follows,
        // so a "c" directly behind \x94 would become part of it.
        return "Reward earned \xE2\x80\x94 close to collect";  // "—"
    }
    // Rounding up keeps "0 s" from showing while time is left: 4.2 reads "5 s" and 0.1 reads "1
    // s".
    return "Reward in " + std::to_string(static_cast<int>(std::ceil(remaining))) + " s";
}

}  // namespace

AdOverlay* AdOverlay::Build(const std::string& title, bool video) {
    GameObject* root = GameObject::Create("AdOverlay", nullptr, true);
    GameObject::DontDestroyOnLoad(root);
    root->AddComponent<Canvas>();

    GameObject* shade = GameObject::Create("Shade", root, true);
    Rect(shade)->SetAnchorMin({0.0f, 0.0f});
    Rect(shade)->SetAnchorMax({1.0f, 1.0f});
    Rect(shade)->SetSizeDelta({0.0f, 0.0f});
    auto* shadeImage = shade->AddComponent<Image>();
    shadeImage->SetColor(Color(0.03f, 0.04f, 0.07f, 0.96f));  // takes every tap below it

    GameObject* screen = Child(root, "Screen", {0.5f, 0.5f}, {0.0f, 60.0f}, {900.0f, 560.0f});
    auto* screenImage = screen->AddComponent<Image>();
    screenImage->SetSprite(Sprite::Load("Sprites/UI/Panel"));
    screenImage->SetType(ImageType::Sliced);
    screenImage->SetColor(Color(0.16f, 0.19f, 0.26f, 1.0f));
    GameObject* play = Child(screen, "Play", {0.5f, 0.5f}, {0.0f, 40.0f}, {200.0f, 200.0f});
    play->AddComponent<Image>()->SetSprite(Sprite::Load("Sprites/Icons/Play"));

    Label(root, "Title", title, 56, {0.0f, 420.0f}, {960.0f, 90.0f}, true);
    // The component has to exist before the countdown label and the close button are made, because
    // the label is stored in it and the button's listener captures it.
    auto* overlay = root->AddComponent<AdOverlay>();
    overlay->video_ = video;
    overlay->countdown_ = Label(root, "Countdown", CountdownText(kVideoSeconds, video), 40, {0.0f, -300.0f},
                                {960.0f, 70.0f}, false);

    GameObject* close = Child(root, "closeBtn", {1.0f, 1.0f}, {-100.0f, -110.0f}, {120.0f, 120.0f});
    auto* closeImage = close->AddComponent<Image>();
    closeImage->SetSprite(Sprite::Load("Sprites/Icons/Close"));
    auto* button = close->AddComponent<Button>();
    button->SetTargetGraphic(closeImage);
    // The listener holds a plain pointer; the button sits under the root that carries the overlay,
    // and Close destroys that root.
    button->AddListener([overlay]() { overlay->Close(); });
    return overlay;
}

namespace {
// One function object for the whole process, created empty on first use and handed out by
// reference so that the setter can replace it.
std::function<std::string(const std::string&)>& Titles() {
    static std::function<std::string(const std::string&)> titles;
    return titles;
}
}  // namespace

void AdOverlay::SetVideoTitles(std::function<std::string(const std::string& placement)> titles) {
    Titles() = std::move(titles);
}

std::string AdOverlay::VideoTitle(const std::string& placement) {
    // Calling an empty std::function throws, hence the test first. A source that returns an empty
    // string gets the same default title as no source.
    const std::string title = Titles() ? Titles()(placement) : std::string();
    return title.empty() ? std::string("Rewarded video") : title;
}

AdOverlay* AdOverlay::ShowVideo(const std::string& placement, std::function<void(VideoEnd)> ended) {
    AdOverlay* overlay = Build(VideoTitle(placement), true);
    overlay->videoEnded_ = std::move(ended);
    return overlay;
}

AdOverlay* AdOverlay::ShowInterstitial(const std::string& placement, std::function<void()> ended) {
    (void)placement;  // an internal id ("default"), nothing a player should read
    AdOverlay* overlay = Build("Advertisement", false);
    overlay->interstitialEnded_ = std::move(ended);
    return overlay;
}

// Only a video that is still counting down gets past the first test. The call that brings the time
// to zero also writes the "Reward earned" text, so later calls have nothing to do.
void AdOverlay::Update() {
    if (!video_ || finished_ || remaining_ <= 0.0f) {
        return;
    }
    // Real seconds: an ad plays on while the game's time is scaled or paused.
    remaining_ = std::max(0.0f, remaining_ - Time::UnscaledDeltaTime());
    // The label is reached through a handle and may be gone; the countdown goes on without it.
    if (Text* text = countdown_.Get()) {
        text->SetText(CountdownText(remaining_, true));
    }
}

// The flag is set before the callback runs, so a second press, or a callback that calls Close
// again, reports nothing more.
void AdOverlay::Close() {
    if (finished_) {
        return;
    }
    finished_ = true;
    if (video_ && videoEnded_) {
        // Just the remaining time decides: closing with 0.3 s left reports Close, at exactly 0 it
        // reports Full. Error is not reported from here.
        videoEnded_(remaining_ <= 0.0f ? VideoEnd::Full : VideoEnd::Close);
    } else if (!video_ && interstitialEnded_) {
        interstitialEnded_();
    }
    // Destruction comes last because the callback that has just run is a member of this component.
    GameObject::Destroy(GetGameObject());
}

}  // namespace engine
