#pragma once
// An opacity for a whole subtree of UI: the alpha multiplies down the tree, and a group can
// stop its subtree from taking part in UI ray casts.
#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    const char* TypeName() const override { return "CanvasGroup"; }
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }

private:
    float alpha_ = 1.0f;
    bool blocksRaycasts_ = true;
    bool interactable_ = true;
};

}  // namespace engine
