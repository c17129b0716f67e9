/*
 * Builds wall sheets and roll-up slats as quads in the caller's MeshBuilder and keeps no state
 * between calls. Upright lays the flat sheet first, then asks RibCount how many whole ribs fit and
 * walks the same grid indices to raise them. Both take their first index from FirstRib, so the
 * count and the drawn ribs start at the same place.
 */
#include "game/world/Cladding.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace {

// The first rib index whose foot starts at or after x, on the grid from origin.
int FirstRib(float x, float pitch, float origin) { return static_cast<int>(std::ceil((x - origin) / pitch - 1e-4f)); }

}  // namespace

int Cladding::RibCount(float x0, float x1, const Ribs& ribs, float gridOrigin) {
    if (ribs.pitch <= 0.0f || ribs.width <= 0.0f || x1 <= x0) {
        return 0;
    }
    int count = 0;
    // Positions come from the index and not from a running sum, so rounding does not build up
    // along a long wall. With pitch 0.6, width 0.24 and origin 0, the span 0 to 2 holds ribs at 0,
    // 0.6 and 1.2; one at 1.8 would end at 2.04.
    for (int k = FirstRib(x0, ribs.pitch, gridOrigin);; ++k) {
        const float r0 = gridOrigin + static_cast<float>(k) * ribs.pitch;
        if (r0 + ribs.width > x1 + 1e-4f) {
            break;
        }
        ++count;
    }
    return count;
}

void Cladding::Upright(MeshBuilder& out, float x0, float x1, float y0, float top0, float top1, const Ribs& ribs,
                       float gridOrigin) {
    if (x1 <= x0 || (top0 <= y0 && top1 <= y0)) {
        return;
    }
    auto top = [&](float x) { return top0 + (top1 - top0) * (x - x0) / (x1 - x0); };
    out.Quad({x0, y0, 0.0f}, {x1, y0, 0.0f}, {x1, top1, 0.0f}, {x0, top0, 0.0f}, {0, 0, 1});
    const int count = RibCount(x0, x1, ribs, gridOrigin);
    if (count == 0 || ribs.depth <= 0.0f) {
        return;
    }
    // Taking at most 0.3 of the width for a slope leaves at least 0.4 of it for the face. The
    // default rib gets min(0.072, 0.075) = 0.072.
    const float shoulder = std::min(ribs.width * 0.3f, ribs.depth * 1.5f);
    const float d = ribs.depth;
    // A count above zero means the pitch is positive, so FirstRib can divide by it.
    const int first = FirstRib(x0, ribs.pitch, gridOrigin);
    for (int k = first; k < first + count; ++k) {
        const float a = gridOrigin + static_cast<float>(k) * ribs.pitch;  // foot, left
        const float b = a + shoulder;                                     // face, left
        const float c = a + ribs.width - shoulder;                        // face, right
        const float e = a + ribs.width;                                   // foot, right
        if (top(a) <= y0 || top(e) <= y0) {
            continue;
        }
        const glm::vec3 left = glm::normalize(glm::vec3(-d, 0.0f, shoulder));
        const glm::vec3 right = glm::normalize(glm::vec3(d, 0.0f, shoulder));
        out.Quad({a, y0, 0.0f}, {b, y0, d}, {b, top(b), d}, {a, top(a), 0.0f}, left);
        out.Quad({b, y0, d}, {c, y0, d}, {c, top(c), d}, {b, top(b), d}, {0, 0, 1});
        out.Quad({c, y0, d}, {e, y0, 0.0f}, {e, top(e), 0.0f}, {c, top(c), d}, right);
    }
}

void Cladding::Slats(MeshBuilder& out, float x0, float x1, float y0, float y1, float pitch, float depth) {
    if (x1 <= x0 || y1 <= y0 || pitch <= 0.0f) {
        return;
    }
    // Rounds to whole slats and lets their height give way: 2.5 high at pitch 0.4 makes 6 slats of
    // about 0.417.
    const int count = std::max(1, static_cast<int>(std::lround((y1 - y0) / pitch)));
    const float h = (y1 - y0) / static_cast<float>(count);
    const glm::vec3 lean = glm::normalize(glm::vec3(0.0f, -depth, h));
    for (int i = 0; i < count; ++i) {
        const float lo = y0 + h * static_cast<float>(i);
        const float hi = lo + h;
        // Each slat's foot stands out, its head tucks under the next slat's foot.
        out.Quad({x0, lo, depth}, {x1, lo, depth}, {x1, hi, 0.0f}, {x0, hi, 0.0f}, lean);
        if (i + 1 < count) {
            out.Quad({x0, hi, 0.0f}, {x1, hi, 0.0f}, {x1, hi, depth}, {x0, hi, depth}, {0, 1, 0});
        }
    }
}
