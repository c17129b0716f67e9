#include "game/shoot/targets/effects/FlowLight.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace {
const bool flowLightRegistered = engine::ComponentRegistry::Register<FlowLight>("FlowLight", [](auto& type) {
    type.Field("shader", &FlowLight::shader)
        .Field("color", &FlowLight::color)
        .Field("power", &FlowLight::power)
        .Field("speed", &FlowLight::speed)
        .Field("largeWidth", &FlowLight::largeWidth)
        .Field("littleWidth", &FlowLight::littleWidth)
        .Field("length", &FlowLight::length)
        .Field("skewRadio", &FlowLight::skewRadio)
        .Field("cycleTime", &FlowLight::cycleTime)
        .Field("waitTime", &FlowLight::waitTime);
});

// The bands across the picture: the sweep position runs along x, slanted by "_SkewRadio" of the
// height; the wide band leads and the narrow one follows "_Lengthlitandlar" behind. Each band
// falls off smoothly, its width parameter being the square of its spread. The light is added
// where the picture is opaque, so transparent corners stay clear. Positions are measured across
// the drawn rectangle (v_local), which stays even on sliced images whose texture coordinates
// do not, so this body has no use for the sprite-rectangle inputs ("_WidthRate"...), which
// describe where a packed sprite sits in its texture.
constexpr const char* kFlowLightBody = R"(
uniform vec4 _FlowlightColor;
uniform float _Power;
uniform float _MoveSpeed;
uniform float _LargeWidth;
uniform float _LittleWidth;
uniform float _SkewRadio;
uniform float _Lengthlitandlar;
uniform float _MoveTime;

float Band(float distance, float width) {
    return exp(-(distance * distance) / max(width, 1e-6));
}

vec4 Shade(vec4 base) {
    vec2 p = v_local;
    float skew = clamp(_SkewRadio, 0.0, 1.0);
    float along = p.x + skew * (p.y - 0.5);
    float front = _MoveTime * _MoveSpeed * 0.3 - 0.5 * skew - 0.2;
    float light = Band(along - front, _LargeWidth) + Band(along - front + _Lengthlitandlar, _LittleWidth);
    vec3 glow = _FlowlightColor.rgb * (light * _Power * _FlowlightColor.a);
    return vec4(base.rgb + glow * base.a, base.a);
}
)";

const bool shaderRegistered = [] {
    engine::ShaderLibrary::Register(engine::ShaderLibrary::Kind::Ui, "FlowLight", kFlowLightBody);
    return true;
}();
}  // namespace

void FlowLight::Awake() {
    maskableGraphic = GetComponent<engine::Graphic>();
    if (!maskableGraphic) {
        return;
    }
    engine::Log::Write("maskableGraphic");
    image = dynamic_cast<engine::Image*>(maskableGraphic.Get());
    if (!image) {
        return;
    }
    imageMat = std::make_shared<engine::UIMaterial>(shader);
    // Sprites are whole pictures: the rectangle is the texture.
    widthRate = 1.0f;
    heightRate = 1.0f;
    xOffsetRate = 0.0f;
    yOffsetRate = 0.0f;
    RestoreMaterial();
}

void FlowLight::Start() {
    SetShader();
    OnWaitAnim(9999.0f);
}

void FlowLight::OnDisable() {
    RestoreMaterial();
    if (sweepId_ != 0) {
        StopCoroutine(sweepId_);
        sweepId_ = 0;
    }
}

void FlowLight::OnWaitAnim(float time) {
    if (sweepId_ != 0) {
        StopCoroutine(sweepId_);
        sweepId_ = 0;
    }
    endMoveTime = time;
    sweepId_ = StartCoroutine(Sweep());
}

void FlowLight::SetShader() {
    skewRadio = std::clamp(skewRadio, 0.0f, 1.0f);
    length = std::clamp(length, 0.0f, 0.5f);
    if (!imageMat) {
        return;
    }
    imageMat->SetVector("_FlowlightColor", color);
    imageMat->SetFloat("_Power", power);
    imageMat->SetFloat("_MoveSpeed", speed);
    imageMat->SetFloat("_LargeWidth", largeWidth);
    imageMat->SetFloat("_LittleWidth", littleWidth);
    imageMat->SetFloat("_SkewRadio", skewRadio);
    imageMat->SetFloat("_Lengthlitandlar", length);
    imageMat->SetFloat("_MoveTime", moveTime);
    imageMat->SetFloat("_WidthRate", widthRate);
    imageMat->SetFloat("_HeightRate", heightRate);
    imageMat->SetFloat("_XOffset", xOffsetRate);
    imageMat->SetFloat("_YOffset", yOffsetRate);
}

engine::Routine FlowLight::Sweep() {
    if (image) {
        image->SetMaterial(imageMat);
    }
    moveTime = 0.0f;
    while (moveTime < endMoveTime) {
        if (moveTime > cycleTime) {
            co_await engine::WaitForSeconds{waitTime};
            moveTime = 0.0f;
        }
        moveTime += engine::Time::DeltaTime();
        SetShader();
        co_await engine::NextFrame{};
    }
    RestoreMaterial();
    sweepId_ = 0;
}

void FlowLight::RestoreMaterial() {
    if (image) {
        image->SetMaterial(nullptr);
    }
}
