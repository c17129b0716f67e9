#pragma once
// The UI pass: draws every root canvas's tree over the 3D picture, depth first in sibling
// order (a later sibling on top). Images draw their sprite (or plain colour) tinted by the
// graphic's draw colour (colour × button tint × group alpha) and saturation: Simple
// (optionally keeping the sprite's aspect), Sliced by the sprite's border, and filled
// horizontally, vertically or radially. Texts draw the lines of the widget's own layout, so
// what is measured is what is drawn. A RectMask2D clips its subtree to its rectangle. A
// graphic's UI material picks its shader from the ShaderLibrary and feeds it its inputs.
// Needs a current GL context.
#include <array>

#include <GLES3/gl3.h>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/ImagePieces.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/RenderList.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

class GameObject;
class Graphic;
class Image;
class Text;

class UiRenderer {
public:
    // Makes the pass in the current GL context, drawing sprites from a texture cache.
    explicit UiRenderer(TextureCache& textures);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Draws the frame's canvases into the bound render target of the given size.
    void Draw(const RenderList& list, int width, int height, float time);
    // Draw calls the last Draw made.
    int DrawCalls() const { return drawCalls_; }

private:
    // The clip rectangle of a subtree in pixels (min x, min y, max x, max y), when on.
    struct Clip {
        bool on = false;
        glm::vec4 rect{0.0f};
    };
    using Piece = ImagePieces::Piece;

    void DrawTree(GameObject* object, Clip clip);
    void DrawImage(Image& image);
    void DrawText(Text& text);
    // Draws pieces of a graphic whose rectangle has these world corners (bl, tl, tr, br);
    // local coordinates for fill span `local` (u0, v0, u1, v1 of the drawn area).
    void DrawPieces(const Graphic& graphic, const std::array<glm::vec3, 4>& corners, const Piece* pieces, int count,
                    GLuint texture, const glm::vec4& local, int fillMethod, float fillAmount);
    void ApplyClip(const Clip& clip);

    TextureCache& textures_;
    TextCache text_;
    ProgramCache programs_{ShaderLibrary::Kind::Ui};
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    int width_ = 0;
    int height_ = 0;
    float time_ = 0.0f;
    glm::mat4 canvasToScreen_{1.0f};
    float canvasScale_ = 1.0f;
    Clip appliedClip_;
    int drawCalls_ = 0;
};

}  // namespace engine
