#include "engine/render/ShaderLibrary.h"

#include <map>
#include <utility>

namespace engine {

namespace {

const char* kUiVertex = R"(#version 300 es
precision highp float;
in vec2 a_position;
in vec2 a_uv;
in vec2 a_local;
in vec4 a_color;
in vec3 a_params;
uniform vec2 u_screenSize;
out vec2 v_uv;
out vec2 v_local;
out vec2 v_screen;
flat out vec4 v_color;
flat out vec3 v_params;
void main() {
    v_uv = a_uv;
    v_local = a_local;
    v_screen = a_position;
    v_color = a_color;
    v_params = a_params;
    gl_Position = vec4(a_position / u_screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kUiFragmentHead = R"(#version 300 es
precision highp float;
in vec2 v_uv;
in vec2 v_local;
in vec2 v_screen;
flat in vec4 v_color;        // the graphic's colour, premultiplied
flat in vec3 v_params;       // saturation, fill method (0 none, 1 horizontal, 2 vertical, 3 radial), fill amount
uniform sampler2D u_texture;
uniform mat4 u_canvasToScreen;
uniform float u_canvasScale;
uniform vec2 u_screenSize;
uniform float u_time;
out vec4 fragColor;

bool Filled() {
    int method = int(v_params.y + 0.5);
    float amount = v_params.z;
    if (method == 1) return v_local.x <= amount;
    if (method == 2) return v_local.y <= amount;
    if (method == 3) {
        // Clockwise from the top, like a clock hand.
        vec2 d = v_local - vec2(0.5);
        float turn = atan(d.x, d.y) / 6.2831853;
        if (turn < 0.0) turn += 1.0;
        return turn <= amount;
    }
    return true;
}
)";

const char* kUiFragmentTail = R"(
void main() {
    if (!Filled()) discard;
    vec4 base = texture(u_texture, v_uv) * v_color;
    float grey = dot(base.rgb, vec3(0.299, 0.587, 0.114));
    base.rgb = mix(vec3(grey), base.rgb, v_params.x);
    fragColor = Shade(base);
}
)";

const char* kUiDefaultBody = R"(
vec4 Shade(vec4 base) { return base; }
)";

// Darkens everything but a soft-edged rounded-rectangle opening: centre "_Center" and half-width and
// half-height "_SliderX", "_SliderY", in canvas-local units; "_Softness" is the width of the
// soft edge in canvas units (24 when not set).
const char* kUiSpotlightBody = R"(
uniform vec4 _Center;
uniform float _SliderX;
uniform float _SliderY;
uniform float _Softness;
vec4 Shade(vec4 base) {
    vec2 centre = (u_canvasToScreen * vec4(_Center.xy, 0.0, 1.0)).xy;
    vec2 radii = vec2(_SliderX, _SliderY) * u_canvasScale;
    float soft = (_Softness > 0.0 ? _Softness : 24.0) * u_canvasScale;
    if (radii.x < 0.5 || radii.y < 0.5) return base;
    // A rounded rectangle with half extents radii: the signed distance from its edge, in
    // pixels, so the soft edge has the same width all round.
    float corner = min(min(radii.x, radii.y) * 0.35, 48.0 * u_canvasScale);
    vec2 q = abs(v_screen - centre) - (radii - vec2(corner));
    float edge = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - corner;
    float cover = smoothstep(-soft * 0.5, soft * 0.5, edge);
    return base * cover;
}
)";

// A light sweeping across an image (FlowLight): a wide and a narrow slanted band, "_Lengthlitandlar"
// apart, moving with "_MoveTime" × "_MoveSpeed", added in "_FlowlightColor" × "_Power" where
// the image is opaque. Band widths are squared widths in sprite fractions; the sprite's
// rectangle inside its texture is "_XOffset", "_YOffset", "_WidthRate", "_HeightRate".
const char* kUiFlowLightBody = R"(
uniform vec4 _FlowlightColor;
uniform float _Power;
uniform float _MoveSpeed;
uniform float _LargeWidth;
uniform float _LittleWidth;
uniform float _SkewRadio;
uniform float _Lengthlitandlar;
uniform float _MoveTime;
uniform float _WidthRate;
uniform float _HeightRate;
uniform float _XOffset;
uniform float _YOffset;
vec4 Shade(vec4 base) {
    vec2 size = vec2(_WidthRate > 0.0 ? _WidthRate : 1.0, _HeightRate > 0.0 ? _HeightRate : 1.0);
    vec2 p = (v_uv - vec2(_XOffset, _YOffset)) / size;
    float centre = -0.5 + _MoveTime * _MoveSpeed * 0.2;
    float d = p.x + p.y * _SkewRadio - centre;
    float wide = exp(-(d * d) / max(_LargeWidth, 1e-6));
    float e = d - _Lengthlitandlar;
    float narrow = exp(-(e * e) / max(_LittleWidth, 1e-6));
    float light = (wide + narrow) * _Power;
    return vec4(base.rgb + _FlowlightColor.rgb * light * base.a, base.a);
}
)";

const char* kMeshVertex = R"(#version 300 es
precision highp float;
in vec3 a_position;
in vec3 a_normal;
in vec2 a_uv;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProjection;
out vec3 v_worldPos;
out vec3 v_normal;
out vec2 v_uv;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_worldPos = world.xyz;
    v_normal = normalize(u_normalMatrix * a_normal);
    v_uv = a_uv;
    gl_Position = u_viewProjection * world;
}
)";

const char* kMeshFragmentHead = R"(#version 300 es
precision highp float;
in vec3 v_worldPos;
in vec3 v_normal;
in vec2 v_uv;
uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform float u_keyword_EMISSION;
uniform vec3 u_lightDirection;   // the way the light travels
uniform vec3 u_lightColor;       // colour × intensity, black without a sun
uniform vec3 u_ambient;
uniform vec3 u_cameraPosition;
uniform float u_fog;             // 1 on
uniform vec3 u_fogColor;
uniform vec2 u_fogRange;         // start, end
out vec4 fragColor;

vec3 Lighting(vec3 n) {
    float direct = max(dot(normalize(n), -u_lightDirection), 0.0);
    return u_ambient + u_lightColor * direct;
}
vec3 ApplyFog(vec3 c) {
    if (u_fog < 0.5) return c;
    float d = distance(v_worldPos, u_cameraPosition);
    float f = clamp((d - u_fogRange.x) / max(u_fogRange.y - u_fogRange.x, 0.001), 0.0, 1.0);
    return mix(c, u_fogColor, f);
}
)";

const char* kMeshFragmentTail = R"(
void main() {
    vec4 c = Shade();
    fragColor = vec4(c.rgb * c.a, c.a);
}
)";

const char* kStandardBody = R"(
vec4 Shade() {
    vec3 c = _Color.rgb * Lighting(v_normal);
    c += _EmissionColor.rgb * u_keyword_EMISSION;
    return vec4(ApplyFog(c), _Color.a);
}
)";

const char* kUnlitBody = R"(
vec4 Shade() {
    vec3 c = _Color.rgb + _EmissionColor.rgb * u_keyword_EMISSION;
    return vec4(ApplyFog(c), _Color.a);
}
)";

using Key = std::pair<ShaderLibrary::Kind, std::string>;

std::map<Key, std::string>& Bodies() {
    static std::map<Key, std::string> bodies{
        {{ShaderLibrary::Kind::Ui, ""}, kUiDefaultBody},
        {{ShaderLibrary::Kind::Ui, "UI/Default"}, kUiDefaultBody},
        {{ShaderLibrary::Kind::Ui, "Spotlight"}, kUiSpotlightBody},
        {{ShaderLibrary::Kind::Ui, "UI/Spotlight"}, kUiSpotlightBody},
        {{ShaderLibrary::Kind::Ui, "FlowLight"}, kUiFlowLightBody},
        {{ShaderLibrary::Kind::Ui, "UI/FlowLight"}, kUiFlowLightBody},
        {{ShaderLibrary::Kind::Mesh, "Standard"}, kStandardBody},
        {{ShaderLibrary::Kind::Mesh, "Unlit"}, kUnlitBody},
    };
    return bodies;
}

}  // namespace

void ShaderLibrary::Register(Kind kind, const std::string& name, const std::string& body) {
    Bodies()[{kind, name}] = body;
}

const std::string* ShaderLibrary::Find(Kind kind, const std::string& name) {
    const auto& bodies = Bodies();
    const auto it = bodies.find({kind, name});
    return it == bodies.end() ? nullptr : &it->second;
}

const char* ShaderLibrary::DefaultName(Kind kind) { return kind == Kind::Ui ? "" : "Standard"; }

std::string ShaderLibrary::VertexSource(Kind kind) { return kind == Kind::Ui ? kUiVertex : kMeshVertex; }

std::string ShaderLibrary::FragmentSource(Kind kind, const std::string& body) {
    return kind == Kind::Ui ? std::string(kUiFragmentHead) + body + kUiFragmentTail
                            : std::string(kMeshFragmentHead) + body + kMeshFragmentTail;
}

}  // namespace engine
