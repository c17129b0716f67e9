/*
 * Reads a TrueType file through stb_truetype, flattens the outline of each printable ASCII
 * character once, and lays out text from the stored points. The constructor fills a glyph record
 * and keeps it only if loading succeeds, so layout needs a single null check. Line walks the text
 * with a pen, turns characters into path shapes in pixels and unions them; Centred and Fitted then
 * move or shrink that result by its ink box.
 */
#include "raster/Font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <glm/geometric.hpp>
#include <stb/stb_truetype.h>

namespace art {
namespace {

constexpr int kFirst = 32, kLast = 126;

// Line pieces for a curve whose control polygon is `length` font units long: enough for smooth
// letters a few hundred pixels tall, few enough to keep text quick to fill.
int Steps(float length) { return std::clamp(static_cast<int>(std::ceil(length / 150.0f)), 2, 10); }
constexpr const char* kBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace

// Glyph outlines in font units (y up), advances and kerning, for printable ASCII.
struct Font::Glyphs {
    // stbtt_fontinfo points into these bytes and holds no copy, so they must stay unchanged as
    // long as info is used, which includes the kerning lookups in Line.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    // Pixels per font unit at size 1: with 2000 units from ascent to descent it is 0.0005, so size
    // 40 gives 0.02 pixels per unit.
    float unitsPerPixelHeight = 1;  // scale for a 1-pixel-tall line
    std::vector<std::vector<std::vector<glm::vec2>>> contours;  // per character
    std::vector<float> advance;

    // Appends one entry to both contours and advance, so calls must run through the codes in order
    // from kFirst without a gap; otherwise the code - kFirst lookups in Line find the wrong
    // letter.
    void Load(int codepoint) {
        std::vector<std::vector<glm::vec2>> out;
        stbtt_vertex* vertices = nullptr;
        const int count = stbtt_GetCodepointShape(&info, codepoint, &vertices);
        glm::vec2 pen(0.0f);
        for (int i = 0; i < count; ++i) {
            const stbtt_vertex& v = vertices[i];
            const glm::vec2 to(static_cast<float>(v.x), static_cast<float>(v.y));
            if (v.type == STBTT_vmove) {
                out.emplace_back();
                out.back().push_back(to);
            } else if (!out.empty() && v.type == STBTT_vline) {
                out.back().push_back(to);
            } else if (!out.empty() && v.type == STBTT_vcurve) {
                const glm::vec2 c(static_cast<float>(v.cx), static_cast<float>(v.cy));
                const int steps = Steps(glm::distance(pen, c) + glm::distance(c, to));
                // Starts at 1 because the pen's point is already in the contour; the last step has
                // t = 1 and lands on the end point.
                for (int s = 1; s <= steps; ++s) {
                    const float t = static_cast<float>(s) / static_cast<float>(steps);
                    out.back().push_back((1 - t) * (1 - t) * pen + 2 * (1 - t) * t * c + t * t * to);
                }
            } else if (!out.empty() && v.type == STBTT_vcubic) {
                const glm::vec2 c0(static_cast<float>(v.cx), static_cast<float>(v.cy));
                const glm::vec2 c1(static_cast<float>(v.cx1), static_cast<float>(v.cy1));
                const int steps = Steps(glm::distance(pen, c0) + glm::distance(c0, c1) + glm::distance(c1, to));
                for (int s = 1; s <= steps; ++s) {
                    const float t = static_cast<float>(s) / static_cast<float>(steps), u = 1 - t;
                    out.back().push_back(u * u * u * pen + 3 * u * u * t * c0 + 3 * u * t * t * c1 + t * t * t * to);
                }
            }
            pen = to;
        }
        stbtt_FreeShape(&info, vertices);
        for (auto& c : out) {
            if (c.size() > 1 && c.front() == c.back()) {
                c.pop_back();
            }
        }
        contours.push_back(std::move(out));
        int adv = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(&info, codepoint, &adv, &lsb);
        advance.push_back(static_cast<float>(adv));
    }
};

Font::Font(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return;
    }
    auto glyphs = std::make_unique<Glyphs>();
    glyphs->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (glyphs->data.empty() || stbtt_InitFont(&glyphs->info, glyphs->data.data(), 0) == 0) {
        return;
    }
    glyphs->unitsPerPixelHeight = stbtt_ScaleForPixelHeight(&glyphs->info, 1.0f);
    for (int c = kFirst; c <= kLast; ++c) {
        glyphs->Load(c);
    }
    // Stored last, so the early returns above leave glyphs_ null, which Loaded reports and Line
    // answers with an empty shape.
    glyphs_ = std::move(glyphs);
}

// Defined here because unique_ptr needs the complete Glyphs type to delete it, and the header only
// declares it.
Font::~Font() = default;

bool Font::Loaded() const { return glyphs_ != nullptr; }

Shape Font::Line(std::string_view text, float size, float tracking, float squeeze) const {
    if (!glyphs_) {
        return Shape();
    }
    const float scale = glyphs_->unitsPerPixelHeight * size;
    std::vector<Shape> letters;
    float penX = 0;
    int previous = 0;
    for (const char ch : text) {
        const int code = static_cast<unsigned char>(ch);
        // The bytes of a multi-byte UTF-8 character are all 128 or more and drop out here.
        // previous is left alone, so the letters on both sides still kern as neighbours.
        if (code < kFirst || code > kLast) {
            continue;
        }
        if (previous != 0) {
            penX += static_cast<float>(stbtt_GetCodepointKernAdvance(&glyphs_->info, previous, code)) * scale * squeeze;
        }
        std::vector<std::vector<glm::vec2>> placed;
        for (const auto& contour : glyphs_->contours[code - kFirst]) {
            auto& out = placed.emplace_back();
            for (const auto& p : contour) {
                out.emplace_back(penX + p.x * scale * squeeze, -p.y * scale);
            }
        }
        // A space has no contours, so its path is empty and Union drops it, while the advance
        // below still moves the pen.
        letters.push_back(Shape::Path(std::move(placed)));
        penX += glyphs_->advance[code - kFirst] * scale * squeeze + tracking;
        previous = code;
    }
    return Shape::Union(std::move(letters));
}

Shape Font::Centred(std::string_view text, glm::vec2 centre, float size, float tracking, float squeeze) const {
    const Shape line = Line(text, size, tracking, squeeze);
    return line.Translated(centre - line.Bounds().Centre());
}

Shape Font::Fitted(std::string_view text, const Box& box, float size, float tracking, float squeeze) const {
    const Shape line = Line(text, size, tracking, squeeze);
    if (line.Empty()) {
        return line;
    }
    const glm::vec2 ink = line.Bounds().Size();
    const glm::vec2 room = box.Size();
    // Ink of 200 by 20 in a room of 100 by 40 gives min(1, 0.5, 2) = 0.5. The 1 keeps short text
    // from growing, and the floors avoid a division by zero.
    const float factor = std::min({1.0f, room.x / std::max(ink.x, 1e-3f), room.y / std::max(ink.y, 1e-3f)});
    const Shape scaled = line.Scaled(factor, line.Bounds().Centre());
    return scaled.Translated(box.Centre() - scaled.Bounds().Centre());
}

const Font& Font::Bold() {
    static const Font font(kBoldFile);
    return font;
}

}  // namespace art
