/*
 * Keeps shader bodies in one map and joins them with fixed GLSL pieces into complete sources. A
 * fragment source is a head with the inputs and helper functions, a body that defines Shade, and a
 * tail whose main calls it. Find gives the body for a name, and FragmentSource wraps the body it
 * is handed without looking anything up. Mesh render-mode variants are ordinary entries in the
 * same map, added by Find when first asked for and dropped by Register when their base body is
 * replaced.
 */
#include "engine/render/ShaderLibrary.h"

#include <map>
#include <utility>

namespace engine {

namespace {

// Positions arrive in pixels and are mapped to clip space: on a 1920 by 1080 target (0, 0) becomes
// (-1, -1), the bottom-left corner, and (960, 540) becomes (0, 0). The flat outputs are not
// interpolated, so a triangle takes its colour and fill parameters from a single vertex.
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

// Filled() compares the fragment's place in the graphic with the fill amount. Giving atan the x
// part first measures the angle from straight up, clockwise: the middle of the right edge has d =
// (0.5, 0) and turn 0.25, while the middle of the left edge gives -0.25, which the added 1.0 turns
// into 0.75. An amount of 0.25 thus keeps the top right quarter. The method travels as a float,
// hence the 0.5 added before it is cut to an integer.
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

// Saturation is applied before Shade, so a body receives the adjusted colour. It also works on
// premultiplied colour, because the grey scales with alpha just as the channels do. With
// saturation 0, an opaque pure red ends up as 0.299 in all three channels; with 1 it is unchanged.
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
uniform vec4 _MainTex_ST;        // tiling xy, offset zw
uniform mat4 u_shadowMatrix;     // world to the sun's shadow map (0..1)
uniform vec4 u_shadow;           // on, strength, normal offset (m), texel (uv)
uniform vec3 u_lightDirection;   // the way the sunlight travels
out vec3 v_worldPos;
out vec3 v_normal;
out vec2 v_uv;
out vec3 v_shadowCoord;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_worldPos = world.xyz;
    v_normal = normalize(u_normalMatrix * a_normal);
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
    // Looked up a little off the surface, so it does not shadow itself; further off where
    // the sunlight grazes it.
    float grazing = 1.0 - clamp(dot(v_normal, -u_lightDirection), 0.0, 1.0);
    v_shadowCoord = (u_shadowMatrix * vec4(world.xyz + v_normal * (u_shadow.z * (1.0 + 3.0 * grazing)), 1.0)).xyz;
    gl_Position = u_viewProjection * world;
}
)";

// A point light fades to nothing at its range: with range 10, w is 0.01, so at distance 5 x is
// 0.25 and fall is 0.5625. Points outside the shadow map count as sunlit, and shadows fade over
// the outer 15 percent so that no border shows. A shadow strength of 0.8 leaves 0.2 of the
// sunlight in full shadow. BaseColor divides the texel by its alpha because textures are
// premultiplied; the 1/255 floor avoids dividing by zero. Fog from 50 to 250 has reached a quarter
// at distance 100.
const char* kMeshFragmentHead = R"(#version 300 es
precision highp float;
in vec3 v_worldPos;
in vec3 v_normal;
in vec2 v_uv;
in vec3 v_shadowCoord;
uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform float u_keyword_EMISSION;
uniform sampler2D _MainTex;      // white when the material has none
uniform float u_mainTexture;     // 1 when the material has a main texture
uniform sampler2D _EmissionMap;  // white when the material has none
uniform float u_emissionTexture; // 1 when the material has an emission texture
uniform vec3 u_lightDirection;   // the way the sunlight travels
uniform vec3 u_lightColor;       // colour × intensity, black without a sun
uniform vec3 u_ambientSky;       // ambient from above
uniform vec3 u_ambientGround;    // ambient bounced from below
uniform int u_pointCount;        // point lights reaching this object, at most 8
uniform vec4 u_pointPosition[8]; // xyz, w = 1 / range²
uniform vec3 u_pointColor[8];    // colour × intensity
uniform vec3 u_cameraPosition;
uniform float u_fog;             // 1 on
uniform vec3 u_fogColor;
uniform vec2 u_fogRange;         // start, end
uniform vec3 u_hazeDirection;    // toward the sun
uniform vec3 u_hazeColor;        // the sun's glow in the fog
uniform float u_cutoff;
uniform vec4 u_shadow;           // on, strength, normal offset (m), texel (uv)
uniform highp sampler2DShadow u_shadowMap;
out vec4 fragColor;

// How much of the sun reaches this point: four filtered looks into the shadow map, fading
// out toward the map's edges.
float SunVisibility() {
    if (u_shadow.x < 0.5) return 1.0;
    vec3 c = v_shadowCoord;
    vec2 edge = abs(c.xy * 2.0 - 1.0);
    float reach = max(edge.x, edge.y);
    if (reach >= 1.0 || c.z >= 1.0) return 1.0;
    float lit = texture(u_shadowMap, c);
    lit = mix(lit, 1.0, smoothstep(0.85, 1.0, reach));
    return 1.0 - u_shadow.y * (1.0 - lit);
}

// The face's own normal, so every triangle is evenly lit (the low-poly look); the vertex
// normal only says which side faces out.
vec3 FlatNormal() {
    vec3 n = cross(dFdx(v_worldPos), dFdy(v_worldPos));
    float l = length(n);
    if (l < 1e-12) return normalize(v_normal);
    n /= l;
    return dot(n, v_normal) < 0.0 ? -n : n;
}
vec3 Lighting(vec3 n) {
    vec3 light = mix(u_ambientGround, u_ambientSky, n.y * 0.5 + 0.5);
    float sun = max(dot(n, -u_lightDirection), 0.0);
    if (sun > 0.0) sun *= SunVisibility();
    light += u_lightColor * sun;
    for (int i = 0; i < 8; ++i) {
        if (i >= u_pointCount) break;
        vec3 d = u_pointPosition[i].xyz - v_worldPos;
        float d2 = dot(d, d);
        float x = d2 * u_pointPosition[i].w;
        if (x < 1.0) {
            float fall = (1.0 - x) * (1.0 - x);
            // Wrapped a little, so a lamp's pool also reaches faces turned slightly away.
            float facing = clamp(dot(n, d) * inversesqrt(max(d2, 1e-6)) * 0.75 + 0.25, 0.0, 1.0);
            light += u_pointColor[i] * (fall * facing);
        }
    }
    return light;
}
vec3 ApplyFog(vec3 c) {
    if (u_fog < 0.5) return c;
    vec3 v = v_worldPos - u_cameraPosition;
    float d = length(v);
    float f = clamp((d - u_fogRange.x) / max(u_fogRange.y - u_fogRange.x, 0.001), 0.0, 1.0);
    float toSun = max(dot(v / max(d, 1e-4), u_hazeDirection), 0.0);
    float toSun2 = toSun * toSun;
    vec3 haze = u_fogColor + u_hazeColor * (toSun2 * toSun2 * toSun2 * toSun2);
    return mix(c, haze, f);
}
// The main texture times the colour, straight (not premultiplied) alpha.
vec4 BaseColor() {
    if (u_mainTexture < 0.5) return _Color;
    vec4 t = texture(_MainTex, v_uv);
    t.rgb /= max(t.a, 1.0 / 255.0);
    return t * _Color;
}
vec3 Emission() {
    if (u_keyword_EMISSION < 0.5) return vec3(0.0);
    if (u_emissionTexture < 0.5) return _EmissionColor.rgb;
    return texture(_EmissionMap, v_uv).rgb * _EmissionColor.rgb;
}
)";

// The ALPHA_ switches come from the define that Find puts in front of a variant's body; since the
// tail follows the body, it sees them. The blend variant multiplies the straight colour by its
// alpha, so white at alpha 0.5 is written as 0.5 in every channel. A cut-out fragment exactly at
// the cutoff is kept.
const char* kMeshFragmentTail = R"(
void main() {
    vec4 c = Shade();
#if defined(ALPHA_BLEND)
    fragColor = vec4(c.rgb * c.a, c.a);
#elif defined(ALPHA_TEST)
    if (c.a < u_cutoff) discard;
    fragColor = vec4(c.rgb, 1.0);
#else
    fragColor = vec4(c.rgb, 1.0);
#endif
}
)";

// Emission is added after the lighting, so it shows in full darkness too, and fog comes last so
// that it also covers the glow.
const char* kStandardBody = R"(
vec4 Shade() {
    vec4 base = BaseColor();
    vec3 c = base.rgb * Lighting(FlatNormal()) + Emission();
    return vec4(ApplyFog(c), base.a);
}
)";

// Takes no sun, ambient or point light, yet still fades into the fog like its lit neighbours.
const char* kUnlitBody = R"(
vec4 Shade() {
    vec4 base = BaseColor();
    return vec4(ApplyFog(base.rgb + Emission()), base.a);
}
)";

// Render-mode variants of a mesh shader: its name with one of these endings.
const char* kCutoutEnding = "#cutout";
// Register, Find and VariantName share these endings. Another render mode needs an ending here, a
// define in Find's list, an erase in Register and a case in VariantName.
const char* kBlendEnding = "#blend";

using Key = std::pair<ShaderLibrary::Kind, std::string>;

// The map is built on the first call, so Register also works during another file's static
// initialisation. Map nodes do not move when entries are added, which lets Find hand out pointers
// to the stored strings. The kind is part of the key, so a mesh shader and a UI shader may share a
// name.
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
    auto& bodies = Bodies();
    // An existing entry is overwritten in place, so a pointer Find returned for it now shows the
    // new text. The variants' strings are destroyed instead: pointers to them must not be kept
    // across this call.
    bodies[{kind, name}] = body;
    // Variants built from an earlier body are built again from this one.
    bodies.erase({kind, name + kCutoutEnding});
    bodies.erase({kind, name + kBlendEnding});
}

const std::string* ShaderLibrary::Find(Kind kind, const std::string& name) {
    auto& bodies = Bodies();
    // Also finds variants built by an earlier call, so each is put together once per base body.
    if (const auto it = bodies.find({kind, name}); it != bodies.end()) {
        return &it->second;
    }
    if (kind != Kind::Mesh) {
        return nullptr;
    }
    // A render-mode variant: the base body with the mode's switch in front.
    for (const auto& [ending, define] : {std::pair{kCutoutEnding, "#define ALPHA_TEST 1\n"},
                                         std::pair{kBlendEnding, "#define ALPHA_BLEND 1\n"}}) {
        const std::string end(ending);
        // The name must be longer than the ending, so a bare "#blend" is not taken for a variant.
        // For "Standard#blend", 14 characters less 6 leaves "Standard" as the base.
        if (name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0) {
            const auto base = bodies.find({kind, name.substr(0, name.size() - end.size())});
            // A variant of an unregistered shader is unknown as well, and nothing is stored for
            // it, so it can still be built once the base is registered.
            if (base == bodies.end()) {
                return nullptr;
            }
            // Stored before its address is returned; the pointer holds until the base is
            // registered again.
            return &(bodies[{kind, name}] = define + base->second);
        }
    }
    return nullptr;
}

// Expects the base name and does not check that it is registered; that shows when Find is called
// with the result.
std::string ShaderLibrary::VariantName(const std::string& name, Material::RenderMode mode) {
    switch (mode) {
        case Material::RenderMode::Cutout:
            return name + kCutoutEnding;
        case Material::RenderMode::Transparent:
            return name + kBlendEnding;
        case Material::RenderMode::Opaque:
            break;
    }
    return name;
}

const char* ShaderLibrary::DefaultName(Kind kind) { return kind == Kind::Ui ? "" : "Standard"; }

// The vertex stage depends on the kind alone, so a shader and its render-mode variants share it.
std::string ShaderLibrary::VertexSource(Kind kind) { return kind == Kind::Ui ? kUiVertex : kMeshVertex; }

std::string ShaderLibrary::FragmentSource(Kind kind, const std::string& body) {
    // The order matters: GLSL ES wants #version on the very first line, which the head supplies,
    // the body may call the head's helpers, and the tail's main needs Shade already defined. Line
    // numbers in compile errors therefore count from the head, not from the body.
    return kind == Kind::Ui ? std::string(kUiFragmentHead) + body + kUiFragmentTail
                            : std::string(kMeshFragmentHead) + body + kMeshFragmentTail;
}

}  // namespace engine
