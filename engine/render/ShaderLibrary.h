#pragma once
// The shaders the renderer draws with, kept by name as GLSL ES 3.00 sources. A material
// names its shader (Material::ShaderName for meshes, UIMaterial::Name for UI graphics); a name
// that is not registered draws with the default of its kind and logs one line.
//
// Adding a shader means registering the body of its fragment shader; the library wraps it
// with the shared inputs. Every float and 4-vector input of the material reaches the uniform
// of the same name, so a body simply declares the inputs it reads.
//
// UI bodies define `vec4 Shade(vec4 base)`, where base is the graphic's premultiplied colour
// (sprite × colour × tint × group alpha, fill applied), and may read:
//     v_uv (texture coordinates), v_local (0..1 across the graphic's rectangle),
//     v_screen (the fragment in render-target pixels from the bottom-left),
//     u_canvasToScreen (mat4: canvas-local units → pixels), u_canvasScale (pixels per
//     canvas unit), u_screenSize (pixels), u_time (seconds since start), u_texture.
// Mesh bodies define `vec4 Shade()` returning a straight-alpha colour, and may read
//     v_worldPos, v_normal (unit, world), v_uv (texture coordinates, tiled and offset by the
//     material), _Color, _EmissionColor, u_keyword_EMISSION (1.0 while "_EMISSION" is on),
//     _MainTex and _EmissionMap (white when the material has none), and call BaseColor()
//     (main texture × colour), Emission() (emission texture × colour while "_EMISSION" is on,
//     else black), FlatNormal() (the triangle's own normal), Lighting(normal) (hemispheric
//     ambient, the sun where its shadow map lets it through, and the point lights reaching
//     the object), SunVisibility() (0 in the sun's shadow, 1 in the sun) and ApplyFog(colour) (the
//     distance fog, with the sun's glow through it). Every mesh shader also comes in the
//     render-mode variants "<name>#cutout" (fragments below the material's cutoff are dropped)
//     and "<name>#blend" (premultiplied blending), built on first use.
#include <string>

#include "engine/render/Material.h"

namespace engine {

class ShaderLibrary {
public:
    enum class Kind { Mesh, Ui };

    // Registers (or replaces) a shader body under a name.
    static void Register(Kind kind, const std::string& name, const std::string& body);
    // The body registered under a name, or null.
    static const std::string* Find(Kind kind, const std::string& name);
    // The name of a mesh shader's variant for a render mode (the name itself when opaque).
    static std::string VariantName(const std::string& name, Material::RenderMode mode);
    // The name drawn with when a material names nothing known.
    static const char* DefaultName(Kind kind);

    // Complete sources for a body.
    static std::string VertexSource(Kind kind);
    static std::string FragmentSource(Kind kind, const std::string& body);
};

}  // namespace engine
