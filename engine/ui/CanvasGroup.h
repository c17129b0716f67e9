#pragma once
// An opacity for a whole subtree of UI: the alpha multiplies down the tree, and a group can
// stop its subtree from taking part in UI ray casts (blocksRaycasts) or its buttons from
// reacting (interactable). A disabled group has no effect.
#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    // "CanvasGroup".
    const char* TypeName() const override { return "CanvasGroup"; }
    // The subtree's opacity factor, 0 to 1 (clamped; NaN reads as 0).
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    // Off: nothing in the subtree is hit by UI ray casts.
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on);
    // Off: the buttons in the subtree do not react.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);

    // The product of the alphas of the enabled groups on the object and above it.
    static float EffectiveAlpha(const GameObject* object);
    // False when a group on the object or above it has blocksRaycasts off.
    static bool AllowsRaycasts(const GameObject* object);
    // False when a group on the object or above it is not interactable.
    static bool AllowsInteraction(const GameObject* object);
    // Grows whenever any group's interactable or blocksRaycasts flag changes (buttons watch it
    // to refresh their look without walking the tree every frame).
    static unsigned FlagsVersion();

    // Enabling or disabling a group changes what it allows.
    void OnEnable() override;
    void OnDisable() override;

private:
    float alpha_ = 1.0f;
    bool blocksRaycasts_ = true;
    bool interactable_ = true;
};

}  // namespace engine
