#pragma once
// The root of a UI tree drawn over the screen. It scales a layout authored at the reference
// resolution (1080×1920) to the screen: its own rectangle sits at the screen's lower-left
// corner with pivot (0, 0), spans the screen in reference units, and its scale is the scale
// factor, so the world corners of every widget below it are screen pixels. It follows screen
// size changes at the start of each frame.
//
// Fitting: MatchWidthOrHeight blends the width and height ratios in log space by
// matchWidthOrHeight (0 width, 1 height); Expand (the default) takes the smaller ratio, so the
// whole reference layout stays on screen on tall phones and wide tablets alike; Shrink takes
// the larger.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace engine {

enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
// Reads a match mode by name ("Expand").
bool EnumFromName(const std::string& name, ScreenMatchMode& out);

class Canvas : public Component {
public:
    // "Canvas".
    const char* TypeName() const override { return "Canvas"; }

    // Screen pixels per reference unit (the root canvas's, for a nested one).
    float ScaleFactor() const;
    // The size the layout is authored at (1080×1920).
    glm::vec2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(glm::vec2 size);
    // The blend for MatchWidthOrHeight: 0 follows the width, 1 the height (default 0.5).
    float MatchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match);
    // The fitting rule (default Expand).
    ScreenMatchMode MatchMode() const { return matchMode_; }
    void SetMatchMode(ScreenMatchMode mode);
    // True for a canvas with no canvas above it (it owns its rectangle).
    bool IsRootCanvas() const;

    // Fits the rectangle to the screen now if the screen or the settings changed.
    void Refresh();
    // Refreshes every live canvas (the UI event system does it before each frame's events).
    static void RefreshAll();
    // The scale for a screen size under a reference size and a fitting rule.
    static float ComputeScale(glm::vec2 screen, glm::vec2 reference, ScreenMatchMode mode, float match);
    // The root canvas above (or on) an object, or null.
    static Canvas* Of(const GameObject* object);

    // A canvas fits itself to the screen as soon as it exists and whenever it is enabled.
    void Awake() override;
    void OnEnable() override;

private:
    glm::vec2 referenceResolution_{1080.0f, 1920.0f};
    float matchWidthOrHeight_ = 0.5f;
    ScreenMatchMode matchMode_ = ScreenMatchMode::Expand;
    float scale_ = 1.0f;
    // What the rectangle was last fitted to; a change of any of them refits.
    glm::ivec2 fittedScreen_{-1, -1};
    bool dirty_ = true;
};

}  // namespace engine
