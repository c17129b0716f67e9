#include "game/shoot/PlotPanel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/resources/AssetError.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/core/EventCenter.h"
#include "game/core/Helper.h"
#include "engine/resources/DataAssets.h"
#include "engine/ui/UiTweens.h"
#include "game/core/DataManager.h"
#include "game/shoot/PlotTxt.h"
#include "game/shoot/StagesData.h"

namespace {
const bool plotPanelRegistered = engine::ComponentRegistry::Register<PlotPanel>("PlotPanel", [](auto& type) {
    type.Field("plotParent", &PlotPanel::plotParent)
        .Field("scroll", &PlotPanel::scroll)
        .Field("space", &PlotPanel::space)
        .Field("tapHint", &PlotPanel::tapHint)
        .Field("followingButtonSprite", &PlotPanel::followingButtonSprite)
        .Field("dayBackground", &PlotPanel::dayBackground)
        .Field("nightBackground", &PlotPanel::nightBackground);
});

// Top of the first widget, below the chat's top edge.
constexpr float kFirstY = -20.0f;
// Image lines keep this distance from the chat's side.
constexpr float kImageInset = 15.0f;
// The scroll to the newest line.
constexpr float kScrollSeconds = 0.3f;
// The hint fades to this alpha and back, each way in this time.
constexpr float kHintAlpha = 0.3f;
constexpr float kHintSeconds = 0.8f;

engine::RectTransform* RectOf(const engine::GameObject* object) {
    return object != nullptr ? dynamic_cast<engine::RectTransform*>(object->GetTransform()) : nullptr;
}

// Null, or an object whose transform is not a RectTransform, counts as height 0, so callers need
// no check of their own.
float HeightOf(const engine::GameObject* object) {
    engine::RectTransform* rect = RectOf(object);
    return rect != nullptr ? rect->Rect().height : 0.0f;
}

// A widget's height for the chat's layout: its own, or for a bubble (whose root has no
// height) that of its first child, the bubble itself.
float LayoutHeight(const engine::GameObject* object) {
    const float own = HeightOf(object);
    if (own > 1.0f || object->Children().empty()) {
        return own;
    }
    return HeightOf(object->Children().front().get());
}

bool IsTextLine(PlotType type) { return type == PlotType::SelfPlot || type == PlotType::OtherPlot; }
}  // namespace

void PlotPanel::OnInite() {
    leftUiPrefab = LeftUiPath;
    rightUiPrefab = RightUiPath;
    // Loaded now so that a missing template fails when the panel is made, not mid-story.
    engine::Resources::LoadJson(leftUiPrefab);
    engine::Resources::LoadJson(rightUiPrefab);
    if (engine::RectTransform* content = plotParent.Get()) {
        // This height is the floor for the chat: SetPlot returns to it for a new story, and
        // SetHeight goes beyond it but not below.
        initeHeight = content->Rect().height;
    }
    contentHeight = initeHeight;
}

void PlotPanel::OnEnter() {
    BasePanel::OnEnter();
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(SoundType::InforBg);
    }
}

void PlotPanel::Update() {
    bool pressed = engine::Input::GetMouseButtonDown(0);
    // Touch is looked at only when no mouse press was found, so a tap reported both ways in one
    // frame still advances one line. Requiring the Began phase keeps a held finger from running
    // through the story.
    if (!pressed && engine::Input::TouchCount() > 0) {
        pressed = engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
    }
    if (!pressed) {
        return;
    }
    ShowPlot(plotIndex);
    StartCoroutine(SetHeight());
    UpdateTapHint();
}

void PlotPanel::SetPlot(const std::vector<PlotStruct>& plots) {
    ShowBackdrop();
    plotIndex = 0;
    contentHeight = initeHeight;
    engine::RectTransform* content = plotParent.Get();
    if (content != nullptr && content->ChildCount() > 0) {
        for (const auto& child : content->GetGameObject()->Children()) {
            engine::GameObject::Destroy(child.get());
        }
        Helper::SetRectTransformSize(content, {content->Rect().width, initeHeight});
        // A scroll still running from the earlier story would drag the view back towards the
        // bottom after it is put at the top here.
        scrollTween_.Kill();
        if (engine::ScrollRect* view = scroll.Get()) {
            view->SetVerticalNormalizedPosition(1.0f);
        }
        // With no previous widget, GetNextY starts again at the top. previourType keeps its old
        // value, which is why ShowButton also tests previousObj.
        previousObj.Reset();
    }
    _plots = plots;
    ShowPlot(0);
    UpdateTapHint();
}

void PlotPanel::ShowPlot(int index) {
    if (index < 0 || index >= static_cast<int>(_plots.size())) {
        return;
    }
    const PlotStruct& plot = _plots[static_cast<size_t>(index)];
    // The position must be taken before the widget is made and recorded, while previousObj still
    // means the line above.
    const float y = GetNextY();
    engine::GameObject* widget = nullptr;
    switch (plot.plotType) {
        case PlotType::SelfPlot:
            widget = ShowBubble(rightUiPrefab, plot.PlotStr, y);
            break;
        case PlotType::OtherPlot:
            widget = ShowBubble(leftUiPrefab, plot.PlotStr, y);
            break;
        case PlotType::SelfImage:
            widget = ShowImage(plot.PlotStr, 1.0f, -kImageInset, y);
            break;
        case PlotType::OtherImage:
            widget = ShowImage(plot.PlotStr, 0.0f, kImageInset, y);
            break;
        case PlotType::EventButton:
            widget = ShowButton(plot, y);
            break;
    }
    // A line whose widget could not be made leaves the layout where it was.
    if (widget != nullptr) {
        previousObj = widget;
        previourType = plot.plotType;
    }
    // The index moves on even when no widget was made, so a missing image costs one press instead
    // of blocking the story. It counts from plotIndex, not from the argument, so callers must pass
    // the current plotIndex, as SetPlot and Update do.
    plotIndex += 1;
}

float PlotPanel::GetNextY() const {
    const engine::GameObject* previous = previousObj.Get();
    engine::RectTransform* rect = RectOf(previous);
    if (rect == nullptr) {
        return kFirstY;
    }
    // Positions run downwards as negative numbers. With a gap of 100, a first bubble 60 high at
    // -20 puts the next widget at -20 - 60 - 100 = -180; an image 200 high placed there puts the
    // one after it at -480.
    const float y = rect->AnchoredPosition().y;
    if (IsTextLine(previourType)) {
        const float bubble = previous->Children().empty() ? rect->Rect().height
                                                          : HeightOf(previous->Children().front().get());
        return y - bubble - space;
    }
    // Images and buttons: below their own rectangle. (A line after a button goes below the
    // button too, so a story's second choice stacks under its first.)
    return y - rect->Rect().height - space;
}

engine::Routine PlotPanel::SetHeight() {
    co_await engine::WaitForEndOfFrame{};
    // Looked up after the wait rather than before it, because the content may be gone by the end
    // of the frame.
    engine::RectTransform* content = plotParent.Get();
    if (content == nullptr) {
        co_return;
    }
    float sum = 0.0f;
    for (const auto& child : content->GetGameObject()->Children()) {
        // Widgets that SetPlot has just destroyed may still be listed among the children; counting
        // them would make the new chat too tall.
        if (child->IsDestroying()) {
            continue;
        }
        // The gap is added after the last widget too, which leaves room below it. Bubbles of 60
        // and 140 with a gap of 100 give 160 + 240 = 400.
        sum += LayoutHeight(child.get()) + space;
    }
    // While everything fits, neither the size nor the scroll position changes. With a sum of 400,
    // a content height of 900 stays as it is, and one of 300 grows to 400 and scrolls.
    if (sum <= contentHeight) {
        co_return;
    }
    contentHeight = sum;
    Helper::SetRectTransformSize(content, {content->Rect().width, sum});
    if (engine::ScrollRect* view = scroll.Get()) {
        // The old scroll is stopped first, or quick presses would leave two tweens driving the
        // same position.
        scrollTween_.Kill();
        scrollTween_ = engine::UiTweens::VerticalNormalizedPos(view, 0.0f, kScrollSeconds);
    }
}

engine::GameObject* PlotPanel::Place(const std::string& path, float x, float y) {
    engine::RectTransform* content = plotParent.Get();
    // Without a chat content the widget goes under the panel itself.
    engine::GameObject* widget =
        engine::Prefab::Instantiate(path, content != nullptr ? content->GetGameObject() : GetGameObject());
    if (engine::RectTransform* rect = RectOf(widget)) {
        rect->SetAnchoredPosition({x, y});
    }
    return widget;
}

engine::GameObject* PlotPanel::ShowBubble(const std::string& path, const std::string& text, float y) {
    engine::GameObject* bubble = Place(path, 0.0f, y);
    if (PlotTxt* txt = bubble->GetComponentInChildren<PlotTxt>(true)) {
        txt->SetString(text);
    }
    return bubble;
}

engine::GameObject* PlotPanel::ShowImage(const std::string& path, float pivotX, float x, float y) {
    // The path comes from the story data, unlike the fixed bubble and button templates, so it is
    // checked first and a wrong one is logged and skipped.
    if (!engine::Resources::Exists(path)) {
        engine::Log::Write("Story image template not found: " + path);
        return nullptr;
    }
    engine::RectTransform* content = plotParent.Get();
    engine::GameObject* image =
        engine::Prefab::Instantiate(path, content != nullptr ? content->GetGameObject() : GetGameObject());
    if (engine::RectTransform* rect = RectOf(image)) {
        // A vertical pivot of 1 makes the anchored position the image's top edge, which GetNextY
        // relies on when it subtracts the full height.
        rect->SetPivot({pivotX, 1.0f});
        rect->SetAnchoredPosition({x, y});
    }
    return image;
}

engine::GameObject* PlotPanel::ShowButton(const PlotStruct& plot, float y) {
    const bool follows = previourType == PlotType::EventButton && previousObj.Get() != nullptr;
    engine::GameObject* widget = Place(ButtonUiPath, 0.0f, y);
    if (PlotTxt* txt = widget->GetComponentInChildren<PlotTxt>(true)) {
        txt->SetString(plot.ButtonCaption());
    }
    engine::Button* button = widget->GetComponentInChildren<engine::Button>(true);
    if (button == nullptr) {
        return widget;
    }
    if (follows && followingButtonSprite) {
        if (auto* image = dynamic_cast<engine::Image*>(button->TargetGraphic())) {
            image->SetSprite(followingButtonSprite);
        }
    }
    // A name that matches no event leaves the button visible but without a listener. The lambda
    // captures the event by value, so it does not depend on the story line or on this panel.
    if (const auto eventType = GameEventTypeFromName(plot.ButtonEventName())) {
        const GameEventType raised = *eventType;
        button->AddListener([raised] { RaiseButtonEvent(raised); });
    }
    return widget;
}

void PlotPanel::RaiseButtonEvent(GameEventType eventType) {
    try {
        EventCenter::Broadcast(eventType);
    } catch (const EventCenterException& refused) {
        std::string line = refused.what();
        // Line breaks become spaces so that one refusal stays one log line.
        std::replace(line.begin(), line.end(), '\n', ' ');
        engine::Log::Write(line);
    }
}

void PlotPanel::UpdateTapHint() {
    engine::CanvasGroup* hint = tapHint.Get();
    if (hint == nullptr) {
        return;
    }
    const bool linesLeft = plotIndex < static_cast<int>(_plots.size());
    hint->GetGameObject()->SetActive(linesLeft);
    // This runs on every press, so a pulse already under way is left alone instead of being
    // restarted at full alpha. One full pulse, from 1 to 0.3 and back, takes 1.6 seconds.
    if (linesLeft && !hintTween_.IsActive()) {
        hint->SetAlpha(1.0f);
        hintTween_ = engine::UiTweens::Fade(hint, kHintAlpha, kHintSeconds)
                         .SetEase(engine::Ease::Linear)
                         .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void PlotPanel::ShowBackdrop() {
    engine::GameObject* picture = GetGameObject()->FindChildPath("Backdrop");
    engine::Image* backdrop = picture ? picture->GetComponent<engine::Image>() : nullptr;
    // Both pictures are needed: with either one unset, the template's backdrop and dimming stay as
    // they are.
    if (backdrop == nullptr || !dayBackground || !nightBackground) {
        return;
    }
    // The story precedes the mission being played; reading its record stores nothing.
    const auto stages = engine::DataAssets::Load<StagesData>(StagesData::ResourcePath);
    const BaseStage* stage = stages->GetStageData(DataManager::CurrentStageLevel());
    // A stage level without a record counts as day.
    const bool day = stage == nullptr || stage->isDay;
    backdrop->SetSprite(day ? dayBackground : nightBackground);
    // Daylight reads as daylight: the chat's dimming is lighter over the day city.
    if (engine::GameObject* dim = GetGameObject()->FindChildPath("dim")) {
        if (auto* image = dim->GetComponent<engine::Image>()) {
            // A negative value means not read yet. The template's alpha has to be kept before the
            // first change: from 0.5, day gives 0.3 each time, whereas scaling the current alpha
            // would give 0.3, then 0.18 for the next story.
            if (nightDimAlpha_ < 0.0f) {
                nightDimAlpha_ = image->GetColor().a;
            }
            engine::Color c = image->GetColor();
            c.a = day ? nightDimAlpha_ * 0.6f : nightDimAlpha_;
            image->SetColor(c);
        }
    }
}
