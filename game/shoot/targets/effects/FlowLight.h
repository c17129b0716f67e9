#pragma once
// A light that sweeps across an interface image: a wide and a narrow slanted band of `color`
// run over the picture for cycleTime seconds, pause for waitTime seconds, and run again, for
// as long as the component is enabled. The bands are drawn by the "FlowLight" UI shader
// (registered here) from the inputs that SetShader pushes; the image wears the sweep's
// material only while a sweep runs. Without an image nothing is drawn.
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/core/Handle.h"
#include "engine/time/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIMaterial.h"

class FlowLight : public engine::Component {
public:
    const char* TypeName() const override { return "FlowLight"; }

    // Finds the graphic, makes the sweep's material and measures the sprite in its texture.
    void Awake() override;
    // Pushes the inputs and starts an endless sweep.
    void Start() override;
    // Puts the default material back and stops the sweep.
    void OnDisable() override;

    // Restarts the sweep routine to run until moveTime reaches time.
    void OnWaitAnim(float time);
    // Clamps skewRadio and length, then sets every shader input on imageMat.
    void SetShader();

    // The sprite's rectangle as fractions of its texture (run time).
    float widthRate = 1.0f;
    float heightRate = 1.0f;
    float xOffsetRate = 0.0f;
    float yOffsetRate = 0.0f;
    // The UI shader the sweep draws with.
    std::string shader = "FlowLight";
    engine::Color color{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    float power = 0.55f;
    float speed = 5.0f;
    float largeWidth = 0.003f;
    float littleWidth = 0.0003f;
    // Distance between the narrow and the wide band (0 to 0.5).
    float length = 0.1f;
    // Slant of the bands (0 to 1).
    float skewRadio = 0.2f;
    // Seconds since the current sweep began (run time).
    float moveTime = 0.0f;
    // The sweep routine ends when moveTime reaches this (run time).
    float endMoveTime = 0.0f;
    // The graphic on this object and, when it is an image, that image (run time).
    engine::Handle<engine::Graphic> maskableGraphic;
    engine::Handle<engine::Image> image;
    // The sweep's own material (run time).
    std::shared_ptr<engine::UIMaterial> imageMat;
    // Seconds of sweeping, then seconds of rest.
    float cycleTime = 0.0f;
    float waitTime = 0.0f;

private:
    // Sweeps, rests and sweeps again until moveTime reaches endMoveTime.
    engine::Routine Sweep();
    // Gives the image its default material.
    void RestoreMaterial();

    int sweepId_ = 0;
};
