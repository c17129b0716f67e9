#pragma once
// A clickable control: runs its click listeners when clicked (or submitted) while it is
// interactable and no canvas group above it forbids interaction. It shows its state on its
// target graphic (by default the graphic on its own object) through the graphic's tint, never
// its colour: white when normal; slightly darker and squashed to 0.92 of its scale while
// pressed; grey and desaturated to 40 % while not interactable. A button that cannot be used
// still takes ray casts, so it blocks what lies behind it. A submit and a click carrying the same
// pointer event in one frame (the tutorial passes both through its cover) press it once.
#include <functional>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/ISubmitHandler.h"

namespace engine {

class Graphic;

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public ISubmitHandler {
public:
    // The looks of the three states.
    static constexpr float kPressedScale = 0.92f;
    static constexpr Color kNormalTint{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Color kPressedTint{0.85f, 0.85f, 0.85f, 1.0f};
    static constexpr Color kDisabledTint{0.8f, 0.8f, 0.8f, 1.0f};
    static constexpr float kDisabledSaturation = 0.4f;

    // "Button".
    const char* TypeName() const override { return "Button"; }

    // Adds a click listener; returns an id for RemoveListener.
    int AddListener(std::function<void()> listener);
    // Removes one listener by its id, or all of them.
    void RemoveListener(int id);
    void RemoveAllListeners();
    // Runs the click listeners now, in the order they were added (a click that got through).
    void Click();

    // The button's own switch (a canvas group above may still forbid interaction).
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable, active and enabled, and allowed by every canvas group above.
    bool IsInteractable() const;
    // Whether the pointer is held down on the button.
    bool IsPressed() const { return pressed_; }

    // The graphic that shows the state (the previous one goes back to plain).
    Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    // The tint of the current state (what the target graphic shows).
    Color CurrentTint() const;

    // Pressed look on down, plain on up; listeners on click or submit.
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(PointerEventData& eventData) override;

    // Takes the graphic on its own object when none was set; keeps the look current.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Registers the type and its template fields ("interactable", "targetGraphic").
    static bool RegisterType();

private:
    // Presses the button for an event unless that event already pressed it this frame.
    void PressFor(const PointerEventData& eventData);
    // Puts the state's tint on the target graphic and the squash on the transform.
    void ApplyLook();
    void SetSquashed(bool squashed);

    bool interactable_ = true;
    bool pressed_ = false;
    Handle<Graphic> targetGraphic_;
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextListener_ = 1;
    // The event and frame of the last press, so one event never presses twice.
    const PointerEventData* lastPressEvent_ = nullptr;
    long lastPressFrame_ = -1;
    // The look last applied, so Update only works when something changed.
    unsigned seenGroupFlags_ = ~0u;
    bool shownInteractable_ = true;
    bool squashed_ = false;
    glm::vec3 scaleBeforeSquash_{1.0f};
    glm::vec3 squashedScale_{1.0f};
};

}  // namespace engine
