#pragma once
// The UI pass: draws every root canvas's tree over the 3D picture, depth first in sibling
// order (a later sibling on top). Images draw their sprite (or plain colour) tinted by the
// graphic's draw colour (colour × button tint × group alpha) and saturation: Simple
// (optionally keeping the sprite's aspect), Sliced by the sprite's border, and filled
// horizontally, vertically or radially. Texts draw the lines of the widget's own layout, so
// what is measured is what is drawn. A RectMask2D clips its subtree to its rectangle. A
// graphic's UI material picks its shader from the ShaderLibrary and feeds it its inputs.
//
// The walk only collects quads; the frame's quads then go to the GPU in one vertex buffer and
// are drawn in batches. A batch ends where the texture, the shader, the material, the canvas
// or the clip changes. Graphics whose pixels cannot touch each other may be drawn out of tree
// order, so that, say, all twelve cell frames of a board share one batch: a graphic is only
// ever moved before another one when their rectangles are apart, so the picture is exactly
// the one tree order draws. Graphics that cannot show (no opacity, clipped away, off the
// target) are skipped. Needs a current GL context.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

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
class UIMaterial;

class UiRenderer {
public:
    // What the last Draw did.
    struct Stats {
        int drawCalls = 0;
        int graphics = 0;     // graphics drawn (each image or text line once)
        int quads = 0;
        double pixels = 0.0;  // area of the quads drawn, in pixels (before clipping)
    };

    // Makes the pass in the current GL context, drawing sprites from a texture cache.
    explicit UiRenderer(TextureCache& textures);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Draws the frame's canvases into the bound render target of the given size.
    void Draw(const RenderList& list, int width, int height, float time);
    // Starts reading the pictures of the frame's images that have no texture yet (shown or
    // not yet shown), all at once on the texture cache's workers, so that drawing waits for
    // them together; or, `now`, makes their textures at once.
    void Prefetch(const RenderList& list, bool now);
    // Draw calls the last Draw made.
    int DrawCalls() const { return stats_.drawCalls; }
    // Counts of the last Draw.
    const Stats& LastStats() const { return stats_; }
    // Batching on (the default) or off: off draws every graphic with a call of its own, in
    // tree order, the plain way the batches must reproduce.
    void SetBatching(bool on) { batching_ = on; }

private:
    // The clip rectangle of a subtree in pixels (min x, min y, max x, max y), when on.
    struct Clip {
        bool on = false;
        glm::vec4 rect{0.0f};
    };
    // The state a quad draws with; quads of equal keys can share a draw call.
    struct Key {
        GlProgram* program = nullptr;
        const UIMaterial* material = nullptr;
        GLuint texture = 0;
        int canvas = 0;  // index into canvases_
        int clip = 0;    // index into clips_ (0: none)
        bool operator==(const Key& other) const;
        bool operator<(const Key& other) const;
    };
    // One graphic's quads (a run of vertices in vertices_) and where its pixels may fall.
    struct Item {
        Key key;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        glm::vec4 bounds{0.0f};  // pixels, clip applied, grown by a pixel
        int layer = 0;
    };
    struct CanvasSpace {
        glm::mat4 toScreen{1.0f};
        float scale = 1.0f;
    };
    // A program's uniform locations, looked up once.
    struct ProgramSlots {
        GLint screenSize = -1;
        GLint texture = -1;
        GLint canvasToScreen = -1;
        GLint canvasScale = -1;
        GLint time = -1;
        struct Input {
            GLint location;
            std::string name;
            GLenum type;
        };
        std::vector<Input> materialInputs;  // uniforms named "_..." (float and vec4)
    };
    using Piece = ImagePieces::Piece;

    void DrawTree(GameObject* object, int clip);
    void PrefetchTree(GameObject* object, bool now);
    void DrawImage(Image& image, int clip);
    void DrawText(Text& text, int clip);
    // Adds the quads of a graphic whose rectangle has these world corners (bl, tl, tr, br);
    // local coordinates for fill span `local` (u0, v0, u1, v1 of the drawn area).
    void AddPieces(const Graphic& graphic, const std::array<glm::vec3, 4>& corners, const Piece* pieces, int count,
                   GLuint texture, const glm::vec4& local, int fillMethod, float fillAmount, int clip);
    // Orders the items into batches (or leaves tree order, unbatched) and draws them.
    void Flush();
    ProgramSlots& SlotsOf(GlProgram& program);
    void ApplyClip(int clip);

    TextureCache& textures_;
    TextCache text_;
    ProgramCache programs_{ShaderLibrary::Kind::Ui};
    std::map<const GlProgram*, ProgramSlots> slots_;
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLsizeiptr vboSize_ = 0;
    int width_ = 0;
    int height_ = 0;
    float time_ = 0.0f;
    bool batching_ = true;
    std::vector<float> vertices_;   // in walk order
    std::vector<float> upload_;     // in draw order
    std::vector<Item> items_;
    std::vector<int> order_;
    std::vector<Clip> clips_;
    std::vector<CanvasSpace> canvases_;
    int appliedClip_ = 0;
    Stats stats_;
};

}  // namespace engine
