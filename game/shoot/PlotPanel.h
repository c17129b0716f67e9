#pragma once
// The story screen: plays a stage's story as a chat, one line per tap. The other side's
// bubbles and images go on the left, the player's on the right, and a button line raises the
// event it names (the story's way out). The chat scrolls down as it grows.
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GameEventType.h"
#include "game/shoot/PlotStruct.h"
#include "game/shoot/PlotType.h"
#include "game/ui/BasePanel.h"

class PlotPanel : public BasePanel {
public:
    // Bubble templates of the two sides and the button template.
    static constexpr const char* LeftUiPath = "UI/PlotLeftUi";
    static constexpr const char* RightUiPath = "UI/PlotRightUi";
    static constexpr const char* ButtonUiPath = "UI/PlotButtonUi";

    const char* TypeName() const override { return "PlotPanel"; }

    // Loads the bubble templates and remembers the chat's initial height.
    void OnInite() override;
    // Shows the panel and plays the briefing music.
    void OnEnter() override;
    // Every frame: a pointer press shows the next line and re-measures the chat.
    void Update() override;

    // Starts a story: clears the chat of an earlier one and shows line 0.
    void SetPlot(const std::vector<PlotStruct>& plots);
    // Shows line index of the story (nothing past the end) and moves on to the next line.
    void ShowPlot(int index);
    // Where the next widget's top goes: -20 for the first, else below the previous widget.
    float GetNextY() const;
    // Waits for the end of the frame, then grows the chat to its widgets and scrolls to the
    // newest one.
    engine::Routine SetHeight();

    // The story being shown.
    std::vector<PlotStruct> _plots;
    // The next line to show.
    int plotIndex = 0;
    // Bubble templates (resource paths), set at initialisation.
    std::string leftUiPrefab;
    std::string rightUiPrefab;
    // The last widget placed.
    engine::Handle<engine::GameObject> previousObj;
    // The scrolling content that holds the chat, and its view.
    engine::Handle<engine::RectTransform> plotParent;
    engine::Handle<engine::ScrollRect> scroll;
    // The kind of the last line placed.
    PlotType previourType = PlotType::SelfPlot;
    // Vertical gap between widgets.
    float space = 100.0f;
    float contentHeight = 0.0f;
    float initeHeight = 0.0f;

    // The "tap to continue" hint: pulses while lines remain, hidden once all are shown.
    engine::Handle<engine::CanvasGroup> tapHint;
    // The look of a button that follows another one (the second choice); unset keeps the
    // template's.
    std::shared_ptr<engine::Sprite> followingButtonSprite;
    // The city behind the chat: by day for daylight missions, by night otherwise (optional).
    std::shared_ptr<engine::Sprite> dayBackground;
    std::shared_ptr<engine::Sprite> nightBackground;

private:
    // Places a copy of a template under the chat with its top-left or top-right at (x, y).
    engine::GameObject* Place(const std::string& path, float x, float y);
    // A bubble of one side showing text.
    engine::GameObject* ShowBubble(const std::string& path, const std::string& text, float y);
    // An image line; pivotX 0 hangs it from the left edge, 1 from the right.
    engine::GameObject* ShowImage(const std::string& path, float pivotX, float x, float y);
    // A button line "caption|EventName".
    engine::GameObject* ShowButton(const PlotStruct& plot, float y);
    // Raises an event named by a story button, without argument. A handler that wants
    // arguments makes the event center refuse; the refusal is logged, never thrown.
    static void RaiseButtonEvent(GameEventType eventType);
    // Pulses the hint while lines remain, hides it afterwards.
    void UpdateTapHint();

    // Puts the day or night city behind the chat, as the mission's lighting will be.
    void ShowBackdrop();

    engine::TweenHandle scrollTween_;
    // The template's dimming over the night city (read once).
    float nightDimAlpha_ = -1.0f;
    engine::TweenHandle hintTween_;
};
