#include "engine/render/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/render/ImagePieces.h"
#include "engine/render/TextPlacement.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentKind.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr int kFloatsPerVertex = 6;  // position 2, uv 2, local 2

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
    glm::vec4 b(corners[0].x, corners[0].y, corners[0].x, corners[0].y);
    for (const glm::vec3& c : corners) {
        b.x = std::min(b.x, c.x);
        b.y = std::min(b.y, c.y);
        b.z = std::max(b.z, c.x);
        b.w = std::max(b.w, c.y);
    }
    return b;
}

}  // namespace

UiRenderer::UiRenderer(TextureCache& textures) : textures_(textures) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(kFloatsPerVertex * sizeof(float));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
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
    drawCalls_ = 0;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    appliedClip_ = Clip{};
    glDisable(GL_SCISSOR_TEST);
    for (GameObject* root : list.uiRoots) {
        Canvas* canvas = root->GetComponent<Canvas>();
        if (canvas != nullptr) {
            canvas->Refresh();
        }
        canvasToScreen_ = root->GetTransform()->LocalToWorldMatrix();
        canvasScale_ = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
        DrawTree(root, Clip{});
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    text_.EndFrame();
}

void UiRenderer::DrawTree(GameObject* object, Clip clip) {
    if (!object->ActiveSelf() || object->IsDestroying()) {
        return;
    }
    Clip childClip = clip;
    for (const auto& owned : object->Components()) {
        Component* c = owned.get();
        if (!c->Enabled()) {
            continue;
        }
        const unsigned kind = ComponentKind::Of(*c);
        if ((kind & ComponentKind::kGraphic) != 0) {
            ApplyClip(clip);
            if (auto* image = dynamic_cast<Image*>(c)) {
                DrawImage(*image);
            } else if (auto* text = dynamic_cast<Text*>(c)) {
                DrawText(*text);
            }
        } else if ((kind & ComponentKind::kRectMask) != 0) {
            if (auto* rect = dynamic_cast<RectTransform*>(object->GetTransform())) {
                std::array<glm::vec3, 4> corners;
                rect->GetWorldCorners(corners);
                const glm::vec4 b = Bounds(corners);
                childClip.rect = childClip.on ? glm::vec4(std::max(b.x, childClip.rect.x), std::max(b.y, childClip.rect.y),
                                                          std::min(b.z, childClip.rect.z), std::min(b.w, childClip.rect.w))
                                              : b;
                childClip.on = true;
            }
        }
    }
    for (const auto& child : object->Children()) {
        DrawTree(child.get(), childClip);
    }
}

void UiRenderer::ApplyClip(const Clip& clip) {
    if (clip.on == appliedClip_.on && clip.rect == appliedClip_.rect) {
        return;
    }
    appliedClip_ = clip;
    if (!clip.on) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    const int x0 = static_cast<int>(std::floor(clip.rect.x));
    const int y0 = static_cast<int>(std::floor(clip.rect.y));
    const int x1 = static_cast<int>(std::ceil(clip.rect.z));
    const int y1 = static_cast<int>(std::ceil(clip.rect.w));
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

void UiRenderer::DrawImage(Image& image) {
    RectTransform* rect = image.GetRectTransform();
    if (rect == nullptr || image.DrawColor().a <= 0.0f) {
        return;
    }
    std::array<glm::vec3, 4> corners;
    rect->GetWorldCorners(corners);
    const UIRect local = rect->Rect();
    const std::shared_ptr<Sprite>& sprite = image.GetSprite();
    const GLuint texture = textures_.Get(sprite);
    const int fill = FillCode(image.GetFillMethod());
    const float amount = image.FillAmount();
    if (fill != 0 && amount <= 0.0f) {
        return;
    }

    const glm::vec4 border = sprite ? sprite->Border() : glm::vec4(0.0f);
    const glm::vec2 rectSize(local.width, local.height);
    const glm::vec2 spriteSize = sprite ? glm::vec2(static_cast<float>(sprite->Width()), static_cast<float>(sprite->Height()))
                                        : glm::vec2(0.0f);
    if (image.Type() == ImageType::Sliced && sprite && border != glm::vec4(0.0f)) {
        const std::vector<Piece> pieces = ImagePieces::Sliced(rectSize, spriteSize, border);
        DrawPieces(image, corners, pieces.data(), static_cast<int>(pieces.size()), texture, {0, 0, 1, 1}, fill, amount);
        return;
    }
    const glm::vec4 area = (sprite && image.PreserveAspect()) ? ImagePieces::Fitted(rectSize, spriteSize)
                                                              : glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
    const Piece piece{area, {0.0f, 0.0f, 1.0f, 1.0f}};
    DrawPieces(image, corners, &piece, 1, texture, area, fill, amount);
}

void UiRenderer::DrawText(Text& text) {
    RectTransform* rect = text.GetRectTransform();
    if (rect == nullptr || text.GetText().empty() || text.DrawColor().a <= 0.0f) {
        return;
    }
    std::array<glm::vec3, 4> corners;
    rect->GetWorldCorners(corners);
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
        if (line.text.empty()) {
            continue;
        }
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
            x = std::round(corners[0].x + x) - corners[0].x;
            lineTop = std::round(corners[0].y + lineTop) - corners[0].y;
        }
        const float h = static_cast<float>(glyphs.height);
        const Piece piece{{x / width, (lineTop - h) / height, (x + w) / width, lineTop / height}, {0.0f, 0.0f, 1.0f, 1.0f}};
        DrawPieces(text, corners, &piece, 1, glyphs.texture, {0, 0, 1, 1}, 0, 1.0f);
    }
}

void UiRenderer::DrawPieces(const Graphic& graphic, const std::array<glm::vec3, 4>& corners, const Piece* pieces,
                            int count, GLuint texture, const glm::vec4& local, int fillMethod, float fillAmount) {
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
    const glm::vec2 localSize(std::max(local.z - local.x, 1e-6f), std::max(local.w - local.y, 1e-6f));
    std::vector<float> vertices;
    vertices.reserve(static_cast<size_t>(count) * 6 * kFloatsPerVertex);
    auto vertex = [&](float u, float v, float s, float t) {
        const glm::vec2 p = origin + across * u + up * v;
        vertices.insert(vertices.end(), {p.x, p.y, s, t, (u - local.x) / localSize.x, (v - local.y) / localSize.y});
    };
    for (int i = 0; i < count; ++i) {
        const glm::vec4& a = pieces[i].area;
        const glm::vec4& t = pieces[i].texture;
        vertex(a.x, a.y, t.x, t.y);
        vertex(a.z, a.y, t.z, t.y);
        vertex(a.z, a.w, t.z, t.w);
        vertex(a.x, a.y, t.x, t.y);
        vertex(a.z, a.w, t.z, t.w);
        vertex(a.x, a.w, t.x, t.w);
    }

    program.Use();
    const Color c = graphic.DrawColor();
    program.Set("u_screenSize", glm::vec2(static_cast<float>(width_), static_cast<float>(height_)));
    program.Set("u_texture", 0);
    program.Set("u_color", glm::vec4(glm::vec3(c) * c.a, c.a));
    program.Set("u_saturation", graphic.Saturation());
    program.Set("u_fillMethod", fillMethod);
    program.Set("u_fillAmount", fillAmount);
    program.Set("u_canvasToScreen", canvasToScreen_);
    program.Set("u_canvasScale", canvasScale_);
    program.Set("u_time", time_);
    if (material) {
        for (const auto& [name, type] : program.Uniforms()) {
            if (name.empty() || name[0] != '_') {
                continue;
            }
            if (type == GL_FLOAT) {
                program.Set(name, material->GetFloat(name));
            } else if (type == GL_FLOAT_VEC4) {
                program.Set(name, material->GetVector(name));
            }
        }
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / kFloatsPerVertex));
    ++drawCalls_;
}

}  // namespace engine
