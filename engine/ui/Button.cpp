/*
 * Turns pointer and submit events into listener calls and keeps the button's look in step with its
 * state. Clicks and submits meet in PressFor, which filters them before Click runs the listeners.
 * State changes end in ApplyLook, which works out whether the button is usable and updates the
 * graphic and the squash; Update calls it again when the canvas group flags change.
 */
#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

// An empty listener is not stored but still uses up an id, so removing that id later does nothing.
int Button::AddListener(std::function<void()> listener) {
    const int id = nextListener_++;
    if (listener) {
        listeners_.emplace_back(id, std::move(listener));
    }
    return id;
}

void Button::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void Button::RemoveAllListeners() { listeners_.clear(); }

void Button::Click() {
    // A copy: a listener may add or remove listeners, or destroy the button.
    const auto listeners = listeners_;
    for (const auto& [id, fn] : listeners) {
        fn();
    }
}

void Button::SetInteractable(bool on) {
    interactable_ = on;
    if (!on && pressed_) {
        pressed_ = false;
    }
    ApplyLook();
}

bool Button::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Button::SetTargetGraphic(Graphic* graphic) {
    // The old graphic must be reset here, because ApplyLook only reaches the current one and would
    // leave it tinted.
    if (Graphic* old = targetGraphic_.Get(); old != nullptr && old != graphic) {
        old->SetTintColor(kNormalTint);
        old->SetSaturation(1.0f);
    }
    targetGraphic_ = graphic;
    ApplyLook();
}

Color Button::CurrentTint() const {
    if (!shownInteractable_) {
        return kDisabledTint;
    }
    return pressed_ ? kPressedTint : kNormalTint;
}

void Button::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) {
        pressed_ = true;
        ApplyLook();
    }
}

void Button::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyLook();
}

void Button::OnPointerClick(PointerEventData& eventData) { PressFor(eventData); }

void Button::OnSubmit(PointerEventData& eventData) { PressFor(eventData); }

// The event is recognised by its address, which a later event may reuse, so the frame must match
// too. Both are stored before Click, since a listener may send the same event again or destroy the
// button.
void Button::PressFor(const PointerEventData& eventData) {
    if (!IsInteractable()) {
        return;
    }
    const long frame = Time::FrameCount();
    if (lastPressEvent_ == &eventData && lastPressFrame_ == frame) {
        return;
    }
    lastPressEvent_ = &eventData;
    lastPressFrame_ = frame;
    Click();
}

void Button::Awake() {
    if (!targetGraphic_) {
        targetGraphic_ = GetComponent<Graphic>();
    }
    ApplyLook();
}

void Button::OnEnable() { ApplyLook(); }

// Clears the press so that a button disabled while held does not come back pressed.
void Button::OnDisable() {
    pressed_ = false;
    ApplyLook();
}

void Button::Update() {
    if (seenGroupFlags_ != CanvasGroup::FlagsVersion()) {
        ApplyLook();
    }
}

// The order matters: CurrentTint reads shownInteractable_ and pressed_, so both are settled before
// the graphic is touched.
void Button::ApplyLook() {
    seenGroupFlags_ = CanvasGroup::FlagsVersion();
    shownInteractable_ = interactable_ && CanvasGroup::AllowsInteraction(GetGameObject());
    if (!shownInteractable_) {
        pressed_ = false;
    }
    if (Graphic* graphic = targetGraphic_.Get()) {
        graphic->SetTintColor(CurrentTint());
        graphic->SetSaturation(shownInteractable_ ? 1.0f : kDisabledSaturation);
    }
    SetSquashed(pressed_ && IsActiveAndEnabled());
}

void Button::SetSquashed(bool squashed) {
    Transform* t = GetTransform();
    // ApplyLook may run many times during one press; without the check for an unchanged state each
    // run would shrink the button again, to 0.92, then 0.8464.
    if (t == nullptr || squashed == squashed_) {
        return;
    }
    squashed_ = squashed;
    const glm::vec3 now = t->LocalScale();
    if (squashed) {
        scaleBeforeSquash_ = now;
        squashedScale_ = {now.x * kPressedScale, now.y * kPressedScale, now.z};
        // The scale set here is remembered to tell on release whether anything else changed it. If
        // not, the saved scale returns exactly; if a tween left x at 1.84, release divides it to
        // 2.
        t->SetLocalScale(squashedScale_);
    } else if (now == squashedScale_) {
        t->SetLocalScale(scaleBeforeSquash_);
    } else {
        // Something else scaled the button meanwhile (a tween): undo only the squash.
        t->SetLocalScale({now.x / kPressedScale, now.y / kPressedScale, now.z});
    }
}

}  // namespace engine

#include "engine/scene/ComponentRegistry.h"

namespace engine {

bool Button::RegisterType() {
    return ComponentRegistry::Register<Button>("Button", [](auto& t) {
        t.Field("interactable", &Button::interactable_).Field("targetGraphic", &Button::targetGraphic_);
    });
}

namespace {
const bool buttonRegistered = Button::RegisterType();
}  // namespace

}  // namespace engine
