#pragma once
// A scene's light and air: the ambient colour that lights every surface from all sides, and
// a linear distance fog that blends surfaces toward the fog colour between fogStart and
// fogEnd (world units from the camera) — a day mission's haze toward the horizon. The
// renderer uses the first active one of the scene, or the defaults below when none.
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class RenderEnvironment : public Component {
public:
    const char* TypeName() const override { return "RenderEnvironment"; }
    // The light every surface gets from all sides.
    Color Ambient() const { return ambient_; }
    void SetAmbient(const Color& color) { ambient_ = color; }
    // The distance fog: on or off, its colour, and where it starts and becomes total.
    bool Fog() const { return fog_; }
    void SetFog(bool on) { fog_ = on; }
    Color FogColor() const { return fogColor_; }
    void SetFogColor(const Color& color) { fogColor_ = color; }
    float FogStart() const { return fogStart_; }
    void SetFogStart(float distance) { fogStart_ = distance; }
    float FogEnd() const { return fogEnd_; }
    void SetFogEnd(float distance) { fogEnd_ = distance; }

private:
    Color ambient_{0.38f, 0.40f, 0.45f, 1.0f};
    bool fog_ = false;
    Color fogColor_{0.75f, 0.84f, 0.93f, 1.0f};
    float fogStart_ = 30.0f;
    float fogEnd_ = 300.0f;
};

}  // namespace engine
