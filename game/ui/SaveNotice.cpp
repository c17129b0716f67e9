/*
 * Turns a notice taken from the key-value store into a sentence and shows it on a strip that fades
 * out by itself. Watch hooks ShowPending to the start of each frame; ShowPending takes the notice,
 * Message words it, and Show either builds the widgets or reuses those on screen. The component
 * keeps handles to the text and the canvas group along with its own clock, which Update advances
 * until it destroys the whole object.
 */
#include "game/ui/SaveNotice.h"

#include <algorithm>

#include "engine/platform/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr const char* kName = "SaveNotice";

// Picks singular or plural: 1 with "restored" gives "1 item was restored", while 0 or 5 gives
// "items were".
std::string Items(int n, const char* verb) {
    return std::to_string(n) + (n == 1 ? " item " : " items ") + (n == 1 ? "was " : "were ") + verb;
}

engine::RectTransform* Rect(engine::GameObject* object) {
    // The cast is unchecked, so the object must have a RectTransform as its transform.
    return static_cast<engine::RectTransform*>(object->GetTransform());
}

}  // namespace

void SaveNotice::Watch() {
    // The static flag keeps repeated calls from adding a second hook; each call still looks for a
    // notice at once, without waiting for the next frame.
    static bool watching = false;
    if (!watching) {
        watching = true;
        engine::FrameLoop::AddHook(engine::FramePhase::FrameStart, [] { ShowPending(); });
    }
    ShowPending();
}

SaveNotice* SaveNotice::ShowPending() {
    const auto notice = engine::KeyValueStore::TakeNotice();
    return notice ? Show(Message(*notice)) : nullptr;
}

std::string SaveNotice::Message(const engine::KeyValueStore::Notice& notice) {
    std::string message;
    if (notice.rebuilt && notice.lost) {
        // For example, rebuilt without lost, 5 restored and 2 from the backup gives "Your save was
        // damaged; 5 items were restored" and a second line "(2 of them from the backup)". With
        // neither rebuilt nor unsaved set, the message stays empty.
        message = "Your save was lost; " + Items(notice.restored, "restored from the backup");
    } else if (notice.rebuilt) {
        message = "Your save was damaged; " + Items(notice.restored, "restored");
        if (notice.fromBackup > 0) {
            message += "\n(" + std::to_string(notice.fromBackup) + " of them from the backup)";
        }
    }
    if (notice.unsaved) {
        // The line break is added only when a sentence about the rebuilt save comes first.
        message += std::string(message.empty() ? "" : "\n") + "Your progress cannot be saved on this device";
    }
    return message;
}

SaveNotice* SaveNotice::Show(const std::string& message) {
    // A strip already on screen takes the new text, so two never overlap. Its clock restarts and
    // its alpha returns to 1, as it may be partway through fading.
    if (auto* shown = engine::GameObject::FindObjectOfType<SaveNotice>(); shown != nullptr) {
        if (engine::Text* text = shown->text_.Get()) {
            text->SetText(message);
        }
        shown->shown_ = 0.0f;
        if (engine::CanvasGroup* group = shown->group_.Get()) {
            group->SetAlpha(1.0f);
        }
        return shown;
    }
    using engine::GameObject;
    GameObject* root = GameObject::Create(kName, nullptr, true);
    // Lets the notice outlast a scene change that happens while it is showing.
    GameObject::DontDestroyOnLoad(root);
    root->AddComponent<engine::Canvas>();
    auto* group = root->AddComponent<engine::CanvasGroup>();
    // Together with the raycast targets switched off below, this lets touches reach whatever lies
    // under the strip.
    group->SetBlocksRaycasts(false);

    // A dark strip in the upper middle of the screen, clear of the board.
    GameObject* strip = GameObject::Create("strip", root, true);
    Rect(strip)->SetAnchorMin({0.5f, 0.5f});
    Rect(strip)->SetAnchorMax({0.5f, 0.5f});
    // Both anchors are the same point, so this delta is the strip's actual size.
    Rect(strip)->SetSizeDelta({1020.0f, 200.0f});
    Rect(strip)->SetAnchoredPosition({0.0f, 520.0f});
    auto* image = strip->AddComponent<engine::Image>();
    image->SetSprite(engine::Sprite::Load("Sprites/UI/Strip"));
    image->SetType(engine::ImageType::Sliced);
    image->SetColor(engine::Color(0.12f, 0.15f, 0.21f, 0.96f));
    image->SetRaycastTarget(false);

    GameObject* words = GameObject::Create("noticeTxt", strip, true);
    Rect(words)->SetAnchorMin({0.0f, 0.0f});
    Rect(words)->SetAnchorMax({1.0f, 1.0f});
    // Here the anchors stretch over the strip, so the delta is a margin: 1020 - 24 by 200 - 20
    // leaves 996 by 180 for the words.
    Rect(words)->SetSizeDelta({-24.0f, -20.0f});
    auto* text = words->AddComponent<engine::Text>();
    text->SetText(message);
    text->SetFontSize(34);
    text->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    text->SetStyle(engine::FontStyle::Bold);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);

    auto* notice = root->AddComponent<SaveNotice>();
    notice->text_ = engine::Handle<engine::Text>(text);
    notice->group_ = engine::Handle<engine::CanvasGroup>(group);
    return notice;
}

void SaveNotice::Update() {
    // Real seconds: the notice runs its course even while the game is paused.
    shown_ += engine::Time::UnscaledDeltaTime();
    if (engine::CanvasGroup* group = group_.Get()) {
        // Before kShowSeconds the expression exceeds 1 and is clamped to full alpha; half of
        // kFadeSeconds later it is 0.5, and it reaches 0 just as the condition below becomes true.
        group->SetAlpha(std::clamp(1.0f - (shown_ - kShowSeconds) / kFadeSeconds, 0.0f, 1.0f));
    }
    if (shown_ >= kShowSeconds + kFadeSeconds) {
        // Destroying the root object takes the strip and its words with it.
        engine::GameObject::Destroy(GetGameObject());
    }
}
