/*
 * Draws the UI trees in two stages: it first walks them and collects vertices and items in memory,
 * then reorders the items into as few draw calls as overlap allows. Draw resets the shared lists,
 * DrawTree passes images and text to AddPieces, which appends one item per visible graphic or text
 * line, and Flush sorts, uploads and draws them. Items refer to their clip and canvas by index
 * into clips_ and canvases_, so those lists must stay as they are until Flush is done. Prefetch
 * walks the same trees but just gets the image textures ready.
 */
#include "engine/render/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <tuple>

#include <glm/geometric.hpp>

#include "engine/render/TextPlacement.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentKind.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIMaterial.h"

namespace engine {

namespace {

// position 2, uv 2, local 2, premultiplied colour 4, params 3 (saturation, fill method, fill amount)
constexpr int kUiFloatsPerVertex = 13;

// The code is written into each vertex as a float. DrawImage also relies on 0 meaning no fill, in
// which case the fill amount is ignored.
int FillCode(FillMethod method) {
    switch (method) {
        case FillMethod::Horizontal:
            return 1;
        case FillMethod::Vertical:
            return 2;
        case FillMethod::Radial:
            return 3;
        case FillMethod::None:
            break;
    }
    return 0;
}

// The pixel-space bounding box of a rectangle's corners.
glm::vec4 Bounds(const std::array<glm::vec3, 4>& corners) {
    // x and y hold the lowest corner, z and w the highest; the helpers below use the same layout.
    glm::vec4 b(corners[0].x, corners[0].y, corners[0].x, corners[0].y);
    for (const glm::vec3& c : corners) {
        b.x = std::min(b.x, c.x);
        b.y = std::min(b.y, c.y);
        b.z = std::max(b.z, c.x);
        b.w = std::max(b.w, c.y);
    }
    return b;
}

glm::vec4 Intersect(const glm::vec4& a, const glm::vec4& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

// Written as a negation so that a NaN coordinate counts as empty too.
bool Empty(const glm::vec4& b) { return !(b.x < b.z && b.y < b.w); }

// Strict comparisons: rectangles that merely share an edge do not overlap.
bool Overlap(const glm::vec4& a, const glm::vec4& b) { return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w; }

}  // namespace

// Equal keys let two items share one draw call. Clips compare by index, so two masks with the same
// rectangle still keep their items apart.
bool UiRenderer::Key::operator==(const Key& other) const {
    return program == other.program && material == other.material && texture == other.texture &&
           canvas == other.canvas && clip == other.clip;
}

// Must cover the same fields as the equality, so that items which can merge end up side by side.
// The pointers may order differently from run to run, but the picture does not change, since
// overlapping items within one layer have equal keys.
bool UiRenderer::Key::operator<(const Key& other) const {
    return std::tie(program, material, texture, canvas, clip) <
           std::tie(other.program, other.material, other.texture, other.canvas, other.clip);
}

UiRenderer::UiRenderer(TextureCache& textures) : textures_(textures) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(kUiFloatsPerVertex * sizeof(float));
    auto attribute = [stride](GLuint slot, int size, int offset) {
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(static_cast<size_t>(offset) * sizeof(float)));
    };
    // The offsets follow the vertex layout: 0, 2, 4, 6 and 10, with 13 floats in all. The vertex
    // array remembers them together with vbo_, so Flush can give the buffer a new store without
    // setting them again.
    attribute(GlProgram::kPosition, 2, 0);
    attribute(GlProgram::kUv, 2, 2);
    attribute(GlProgram::kLocal, 2, 4);
    attribute(GlProgram::kColor, 4, 6);
    attribute(GlProgram::kParams, 3, 10);
    glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void UiRenderer::Draw(const RenderList& list, int width, int height, float time) {
    width_ = width;
    height_ = height;
    time_ = time;
    stats_ = Stats{};
    vertices_.clear();
    items_.clear();
    // Entry 0 is the clip that is switched off; the roots start with it and ApplyClip treats it as
    // no scissor.
    clips_.assign(1, Clip{});
    canvases_.clear();
    for (GameObject* root : list.uiRoots) {
        Canvas* canvas = root->GetComponent<Canvas>();
        if (canvas != nullptr) {
            // Keep this ahead of the reads of the matrix and scale below and of the tree walk, so
            // that they all see the canvas after its refresh.
            canvas->Refresh();
        }
        // Pushed before the tree is walked, because AddPieces takes the last entry as the current
        // canvas. A root without a Canvas gets a scale of 1.
        canvases_.push_back({root->GetTransform()->LocalToWorldMatrix(), canvas != nullptr ? canvas->ScaleFactor() : 1.0f});
        DrawTree(root, 0);
    }
    Flush();
    // Each Draw counts as one frame for the text cache. It comes after Flush, when the line
    // textures of this frame have been used.
    text_.EndFrame();
}

void UiRenderer::Prefetch(const RenderList& list, bool now) {
    for (GameObject* root : list.uiRoots) {
        PrefetchTree(root, now);
    }
}

void UiRenderer::PrefetchTree(GameObject* object, bool now) {
    // Skips the same objects as DrawTree. Images that DrawImage would pass over, fully transparent
    // or with nothing filled, are still fetched, so their textures can be ready when they appear.
    if (!object->ActiveSelf() || object->IsDestroying()) {
        return;
    }
    for (const auto& owned : object->Components()) {
        if (owned->Enabled() && (ComponentKind::Of(*owned) & ComponentKind::kGraphic) != 0) {
            if (const auto* image = dynamic_cast<const Image*>(owned.get()); image != nullptr && image->GetSprite()) {
                if (now) {
                    textures_.Get(image->GetSprite());
                } else {
                    textures_.Prefetch(image->GetSprite());
                }
            }
        }
    }
    for (const auto& child : object->Children()) {
        PrefetchTree(child.get(), now);
    }
}

// The object's own graphics use the clip handed down, and a mask on it narrows the clip for its
// children only. Children come after their parent's graphics and later siblings after earlier
// ones, which is the order Flush preserves wherever items overlap.
void UiRenderer::DrawTree(GameObject* object, int clip) {
    if (!object->ActiveSelf() || object->IsDestroying()) {
        return;
    }
    int childClip = clip;
    for (const auto& owned : object->Components()) {
        Component* c = owned.get();
        if (!c->Enabled()) {
            continue;
        }
        const unsigned kind = ComponentKind::Of(*c);
        if ((kind & ComponentKind::kGraphic) != 0) {
            if (auto* image = dynamic_cast<Image*>(c)) {
                DrawImage(*image, clip);
            } else if (auto* text = dynamic_cast<Text*>(c)) {
                DrawText(*text, clip);
            }
        } else if ((kind & ComponentKind::kRectMask) != 0) {
            if (auto* rect = dynamic_cast<RectTransform*>(object->GetTransform())) {
                std::array<glm::vec3, 4> corners;
                rect->GetWorldCorners(corners);
                const glm::vec4 b = Bounds(corners);
                // This refers into clips_ and is last read while the new entry is being built,
                // before push_back can move the storage.
                const Clip& outer = clips_[static_cast<size_t>(childClip)];
                // Nested masks can only shrink the clip. A rotated mask clips to its upright
                // bounding box, since the scissor test knows no other shape.
                clips_.push_back({true, outer.on ? Intersect(b, outer.rect) : b});
                childClip = static_cast<int>(clips_.size()) - 1;
            }
        }
    }
    for (const auto& child : object->Children()) {
        DrawTree(child.get(), childClip);
    }
}

void UiRenderer::DrawImage(Image& image, int clip) {
    RectTransform* rect = image.GetRectTransform();
    if (rect == nullptr || image.DrawColor().a <= 0.0f) {
        return;
    }
    const int fill = FillCode(image.GetFillMethod());
    const float amount = image.FillAmount();
    if (fill != 0 && amount <= 0.0f) {
        return;
    }
    std::array<glm::vec3, 4> corners;
    rect->GetWorldCorners(corners);
    const UIRect local = rect->Rect();
    const std::shared_ptr<Sprite>& sprite = image.GetSprite();
    // Without a sprite this is the white texture, so the image comes out in its plain draw colour.
    const GLuint texture = textures_.Get(sprite);

    const glm::vec4 border = sprite ? sprite->Border() : glm::vec4(0.0f);
    const glm::vec2 rectSize(local.width, local.height);
    const glm::vec2 spriteSize = sprite ? glm::vec2(static_cast<float>(sprite->Width()), static_cast<float>(sprite->Height()))
                                        : glm::vec2(0.0f);
    // The pieces share one local range of 0..1 over the whole rectangle, so a partial fill runs
    // across the image and does not restart in each piece. Without a sprite or a border the image
    // is drawn as a single piece below.
    if (image.Type() == ImageType::Sliced && sprite && border != glm::vec4(0.0f)) {
        const std::vector<Piece> pieces = ImagePieces::Sliced(rectSize, spriteSize, border);
        AddPieces(image, corners, pieces.data(), static_cast<int>(pieces.size()), texture, {0, 0, 1, 1}, fill, amount,
                  clip);
        return;
    }
    // The fitted area is also passed as the local range, so a fill of one half covers half of the
    // visible picture, not half of the rectangle.
    const glm::vec4 area = (sprite && image.PreserveAspect()) ? ImagePieces::Fitted(rectSize, spriteSize)
                                                              : glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
    const Piece piece{area, {0.0f, 0.0f, 1.0f, 1.0f}};
    AddPieces(image, corners, &piece, 1, texture, area, fill, amount, clip);
}

void UiRenderer::DrawText(Text& text, int clip) {
    RectTransform* rect = text.GetRectTransform();
    if (rect == nullptr || text.GetText().empty() || text.DrawColor().a <= 0.0f) {
        return;
    }
    std::array<glm::vec3, 4> corners;
    rect->GetWorldCorners(corners);
    // Measured along the edges from corner 0, so a rotated rectangle keeps its true width and
    // height.
    const float width = glm::length(glm::vec2(corners[3] - corners[0]));
    const float height = glm::length(glm::vec2(corners[1] - corners[0]));
    if (width <= 0.0f || height <= 0.0f) {
        return;
    }
    const TextLayout::Result& layout = text.Layout(text.CanvasScale());
    // Upright text lands on whole pixels, which keeps the glyphs sharp.
    const bool upright = std::fabs(corners[0].y - corners[3].y) < 0.01f && std::fabs(corners[0].x - corners[1].x) < 0.01f;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLayout::Line& line = layout.lines[i];
        // A blank line draws nothing, but its index still counts, so the lines after it stay one
        // advance lower.
        if (line.text.empty()) {
            continue;
        }
        // The reference stays good through this walk, as the cache erases lines only in EndFrame.
        const TextCache::LineTexture& glyphs = text_.Line(line.text, layout.style, layout.pixelSize);
        if (glyphs.texture == 0) {
            continue;
        }
        const float w = static_cast<float>(glyphs.width);
        const glm::vec2 place = TextPlacement::LineTopLeft(text.Alignment(), {width, height}, layout.height,
                                                           layout.lineAdvance, static_cast<int>(i), w);
        float x = place.x;
        float lineTop = place.y;
        if (upright) {
            // The screen position is rounded, not the offset: a corner at 10.3 with an offset of
            // 5.5 lands on 16, so the offset becomes 5.7.
            x = std::round(corners[0].x + x) - corners[0].x;
            lineTop = std::round(corners[0].y + lineTop) - corners[0].y;
        }
        const float h = static_cast<float>(glyphs.height);
        // Pixels become fractions of the rectangle: 100 pixels from x = 50 in a width of 200 give
        // 0.25 to 0.75. Text larger than its rectangle goes outside 0..1.
        const Piece piece{{x / width, (lineTop - h) / height, (x + w) / width, lineTop / height}, {0.0f, 0.0f, 1.0f, 1.0f}};
        AddPieces(text, corners, &piece, 1, glyphs.texture, {0, 0, 1, 1}, 0, 1.0f, clip);
    }
}

// Turns each piece into two triangles and the whole call into one item, or into nothing when no
// part can show. Corner 0 is the origin, corner 3 gives the direction across and corner 1 the
// direction up, so rotated and skewed rectangles work as well.
void UiRenderer::AddPieces(const Graphic& graphic, const std::array<glm::vec3, 4>& corners, const Piece* pieces,
                           int count, GLuint texture, const glm::vec4& local, int fillMethod, float fillAmount, int clip) {
    if (count <= 0) {
        return;
    }
    const std::shared_ptr<UIMaterial>& material = graphic.GetMaterial();
    GlProgram& program = programs_.Get(material ? material->Name() : std::string());
    if (!program.Ok()) {
        return;
    }
    const glm::vec2 origin(corners[0]);
    const glm::vec2 across = glm::vec2(corners[3]) - origin;
    const glm::vec2 up = glm::vec2(corners[1]) - origin;
    // The lower limit avoids a division by zero when the local range has no width or height.
    const glm::vec2 localSize(std::max(local.z - local.x, 1e-6f), std::max(local.w - local.y, 1e-6f));
    const Color c = graphic.DrawColor();
    // Multiplied by alpha to suit the blend function in Flush: (1, 0.5, 0) at alpha 0.5 becomes
    // (0.5, 0.25, 0, 0.5).
    const glm::vec4 color(glm::vec3(c) * c.a, c.a);
    const float saturation = graphic.Saturation();
    const float method = static_cast<float>(fillMethod);

    // Remembered so that the vertices can be taken back if the item proves invisible.
    const size_t start = vertices_.size();
    glm::vec4 bounds(INFINITY, INFINITY, -INFINITY, -INFINITY);
    auto vertex = [&](float u, float v, float s, float t) {
        const glm::vec2 p = origin + across * u + up * v;
        bounds = {std::min(bounds.x, p.x), std::min(bounds.y, p.y), std::max(bounds.z, p.x), std::max(bounds.w, p.y)};
        vertices_.insert(vertices_.end(), {p.x, p.y, s, t, (u - local.x) / localSize.x, (v - local.y) / localSize.y,
                                           color.r, color.g, color.b, color.a, saturation, method, fillAmount});
    };
    double area = 0.0;
    // The cross product gives the rectangle's area in pixels even when it is rotated: a piece over
    // half of a 200 by 50 rectangle adds 5000.
    const float spanArea = std::fabs(across.x * up.y - across.y * up.x);
    for (int i = 0; i < count; ++i) {
        const glm::vec4& a = pieces[i].area;
        const glm::vec4& t = pieces[i].texture;
        vertex(a.x, a.y, t.x, t.y);
        vertex(a.z, a.y, t.z, t.y);
        vertex(a.z, a.w, t.z, t.w);
        vertex(a.x, a.y, t.x, t.y);
        vertex(a.z, a.w, t.z, t.w);
        vertex(a.x, a.w, t.x, t.w);
        area += static_cast<double>(spanArea * std::fabs((a.z - a.x) * (a.w - a.y)));
    }
    // Where its pixels can fall: inside its clip and the target. Nothing there, nothing drawn.
    const Clip& clipRect = clips_[static_cast<size_t>(clip)];
    if (clipRect.on) {
        bounds = Intersect(bounds, clipRect.rect);
    }
    bounds = Intersect(bounds, glm::vec4(0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)));
    // The negated test also drops an area that is NaN. A partly clipped item keeps all its
    // vertices and leaves the trimming to the scissor test.
    if (Empty(bounds) || !(area > 0.0)) {
        vertices_.resize(start);
        return;
    }
    Item item;
    // Kept as a plain pointer until Flush, and used as the key in slots_, so the program must stay
    // at this address.
    item.key.program = &program;
    // A shader without inputs of its own draws every material alike.
    item.key.material = SlotsOf(program).materialInputs.empty() ? nullptr : material.get();
    item.key.texture = texture;
    item.key.canvas = static_cast<int>(canvases_.size()) - 1;
    item.key.clip = clip;
    item.first = static_cast<std::uint32_t>(start / kUiFloatsPerVertex);
    item.count = static_cast<std::uint32_t>((vertices_.size() - start) / kUiFloatsPerVertex);
    // A pixel's worth of margin: a triangle edge may light the pixel its bounds end in.
    item.bounds = bounds + glm::vec4(-1.0f, -1.0f, 1.0f, 1.0f);
    items_.push_back(item);
    stats_.graphics += 1;
    stats_.quads += count;
    // Counts the full area, before clipping.
    stats_.pixels += area;
}

// Looks a program's uniforms up once and keeps them by its address.
UiRenderer::ProgramSlots& UiRenderer::SlotsOf(GlProgram& program) {
    if (auto it = slots_.find(&program); it != slots_.end()) {
        return it->second;
    }
    ProgramSlots s;
    s.screenSize = program.Location("u_screenSize");
    s.texture = program.Location("u_texture");
    s.canvasToScreen = program.Location("u_canvasToScreen");
    s.canvasScale = program.Location("u_canvasScale");
    s.time = program.Location("u_time");
    for (const auto& [name, type] : program.Uniforms()) {
        // Uniforms that start with an underscore and are a float or a vec4 take their values from
        // the material by name; other types are passed over.
        if (!name.empty() && name[0] == '_' && (type == GL_FLOAT || type == GL_FLOAT_VEC4)) {
            s.materialInputs.push_back({program.Location(name), name, type});
        }
    }
    return slots_[&program] = std::move(s);
}

void UiRenderer::ApplyClip(int clip) {
    if (clip == appliedClip_) {
        return;
    }
    // appliedClip_ must name an entry of the present clips_ and match the GL state, which is why
    // Flush sets it to 0 as it turns the scissor test off.
    const Clip& was = clips_[static_cast<size_t>(appliedClip_)];
    const Clip& now = clips_[static_cast<size_t>(clip)];
    appliedClip_ = clip;
    if (!now.on) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    if (!was.on) {
        glEnable(GL_SCISSOR_TEST);
    }
    // Rounded outwards so that partly covered pixels stay: 10.4 to 20.2 becomes 10 to 21, a width
    // of 11. A negative size would be a GL error, hence the limit at 0.
    const int x0 = static_cast<int>(std::floor(now.rect.x));
    const int y0 = static_cast<int>(std::floor(now.rect.y));
    const int x1 = static_cast<int>(std::ceil(now.rect.z));
    const int y1 = static_cast<int>(std::ceil(now.rect.w));
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

void UiRenderer::Flush() {
    const size_t n = items_.size();
    order_.resize(n);
    // Tree order, which stays the drawing order when batching is off; each item then gets its own
    // draw call.
    std::iota(order_.begin(), order_.end(), 0);
    if (batching_) {
        // Each item goes on the lowest layer above every earlier item it may touch (the same
        // layer when that item shares its key: they batch in tree order). Drawing layer by
        // layer keeps every touching pair in tree order, and within a layer equal keys meet.
        for (size_t i = 0; i < n; ++i) {
            Item& item = items_[i];
            int layer = 0;
            for (size_t j = 0; j < i; ++j) {
                const Item& before = items_[j];
                // The cheap test on layers comes first, as each item is compared with all earlier
                // ones. If A and C share a key and B, between them, covers only A, the layers are
                // 0, 1, 0: A and C are drawn together and then B.
                if (before.layer + 1 > layer && Overlap(before.bounds, item.bounds)) {
                    layer = std::max(layer, before.key == item.key ? before.layer : before.layer + 1);
                }
            }
            item.layer = layer;
        }
        // The sort must be stable: items with equal keys may overlap within a layer and have to
        // keep their tree order.
        std::stable_sort(order_.begin(), order_.end(), [this](int a, int b) {
            const Item& x = items_[static_cast<size_t>(a)];
            const Item& y = items_[static_cast<size_t>(b)];
            if (x.layer != y.layer) {
                return x.layer < y.layer;
            }
            return x.key < y.key;
        });
    }

    // One upload for the frame, in draw order.
    upload_.resize(vertices_.size());
    struct Batch {
        // Points into items_, which must not grow while the batches are in use.
        const Key* key;
        GLint first;
        GLsizei count;
    };
    std::vector<Batch> batches;
    batches.reserve(n);
    size_t at = 0;
    for (int index : order_) {
        const Item& item = items_[static_cast<size_t>(index)];
        std::memcpy(upload_.data() + at, vertices_.data() + static_cast<size_t>(item.first) * kUiFloatsPerVertex,
                    static_cast<size_t>(item.count) * kUiFloatsPerVertex * sizeof(float));
        const auto first = static_cast<GLint>(at / kUiFloatsPerVertex);
        // Items lie next to each other in upload_, so merging just extends the count: two
        // single-piece images make 12 vertices from one start. Neighbours may merge across a layer
        // boundary too, as their order is kept.
        if (batching_ && !batches.empty() && *batches.back().key == item.key) {
            batches.back().count += static_cast<GLsizei>(item.count);
        } else {
            batches.push_back({&item.key, first, static_cast<GLsizei>(item.count)});
        }
        at += static_cast<size_t>(item.count) * kUiFloatsPerVertex;
    }

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_SCISSOR_TEST);
    appliedClip_ = 0;
    if (batches.empty()) {
        return;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto bytes = static_cast<GLsizeiptr>(upload_.size() * sizeof(float));
    // The store at least doubles when it grows: with 1000 bytes and 1200 needed it becomes 2000.
    // It never shrinks.
    if (bytes > vboSize_) {
        vboSize_ = std::max(bytes, vboSize_ * 2);
    }
    // A fresh store each frame, so the GPU never waits on last frame's draws.
    glBufferData(GL_ARRAY_BUFFER, vboSize_, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, upload_.data());

    // What each program was last given this frame.
    struct ProgramState {
        int canvas = -1;
        const UIMaterial* material = nullptr;
        bool materialSet = false;
    };
    // Uniform values stay with their program when another is used, so what was set is remembered
    // per program and not sent again on return.
    std::map<const GlProgram*, ProgramState> given;
    const GlProgram* current = nullptr;
    GLuint boundTexture = 0;
    bool textureBound = false;
    for (const Batch& batch : batches) {
        const Key& key = *batch.key;
        GlProgram& program = *key.program;
        ProgramSlots& slots = SlotsOf(program);
        if (current != &program) {
            current = &program;
            program.Use();
        }
        auto [state, fresh] = given.try_emplace(&program);
        if (fresh) {
            GlProgram::Set(slots.screenSize, glm::vec2(static_cast<float>(width_), static_cast<float>(height_)));
            GlProgram::Set(slots.texture, 0);
            GlProgram::Set(slots.time, time_);
        }
        if (state->second.canvas != key.canvas) {
            state->second.canvas = key.canvas;
            const CanvasSpace& canvas = canvases_[static_cast<size_t>(key.canvas)];
            GlProgram::Set(slots.canvasToScreen, canvas.toScreen);
            GlProgram::Set(slots.canvasScale, canvas.scale);
        }
        // A null material leaves the inputs alone; otherwise they are sent when the program last
        // had another material or none.
        if (key.material != nullptr && (!state->second.materialSet || state->second.material != key.material)) {
            state->second.material = key.material;
            state->second.materialSet = true;
            for (const ProgramSlots::Input& input : slots.materialInputs) {
                if (input.type == GL_FLOAT) {
                    GlProgram::Set(input.location, key.material->GetFloat(input.name));
                } else {
                    GlProgram::Set(input.location, key.material->GetVector(input.name));
                }
            }
        }
        ApplyClip(key.clip);
        // The flag tells "nothing bound yet" from a first batch whose texture is 0.
        if (!textureBound || boundTexture != key.texture) {
            boundTexture = key.texture;
            textureBound = true;
            glBindTexture(GL_TEXTURE_2D, key.texture);
        }
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        ++stats_.drawCalls;
    }
    // Left on, the scissor test would also cut off later draws and clears.
    glDisable(GL_SCISSOR_TEST);
    appliedClip_ = 0;
    glBindVertexArray(0);
}

}  // namespace engine
