/*
 * Computes the quads of a nine-slice image and the centred area of a sprite that keeps its aspect
 * ratio, all as fractions. For slices, each axis is cut on its own at four stops, both in the
 * rectangle and in the texture; pairing the three spans of x with the three of y then gives up to
 * nine quads.
 */
#include "engine/render/ImagePieces.h"

#include <array>

namespace engine {

namespace {
// Stops across one axis: rectangle fractions and texture fractions.
void Stops(float size, float texSize, float low, float high, std::array<float, 4>& area, std::array<float, 4>& tex) {
    // One factor shrinks both borders when they overlap: 30 and 10 in a size of 20 give k = 0.5
    // and area stops 0, 0.75, 0.75, 1.
    float k = 1.0f;
    if (low + high > size && low + high > 0.0f) {
        k = size / (low + high);
    }
    const float lo = size > 0.0f ? low * k / size : 0.0f;
    const float hi = size > 0.0f ? high * k / size : 0.0f;
    area = {0.0f, lo, 1.0f - hi, 1.0f};
    const float t = texSize > 0.0f ? texSize : 1.0f;
    // k is left out here, so a shrunken border still shows its full strip of the texture.
    tex = {0.0f, low / t, 1.0f - high / t, 1.0f};
}
}  // namespace

std::vector<ImagePieces::Piece> ImagePieces::Sliced(glm::vec2 rectSize, glm::vec2 spriteSize, glm::vec4 border) {
    std::array<float, 4> ax;
    std::array<float, 4> sx;
    std::array<float, 4> ay;
    std::array<float, 4> sy;
    Stops(rectSize.x, spriteSize.x, border.x, border.z, ax, sx);
    Stops(rectSize.y, spriteSize.y, border.y, border.w, ay, sy);
    std::vector<Piece> pieces;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Stops that coincide, as with a zero border, would give a quad without area.
            if (ax[i + 1] > ax[i] && ay[j + 1] > ay[j]) {
                pieces.push_back({{ax[i], ay[j], ax[i + 1], ay[j + 1]}, {sx[i], sy[j], sx[i + 1], sy[j + 1]}});
            }
        }
    }
    return pieces;
}

glm::vec4 ImagePieces::Fitted(glm::vec2 rectSize, glm::vec2 spriteSize) {
    if (rectSize.x <= 0.0f || rectSize.y <= 0.0f || spriteSize.x <= 0.0f || spriteSize.y <= 0.0f) {
        return {0.0f, 0.0f, 1.0f, 1.0f};
    }
    const float rectAspect = rectSize.x / rectSize.y;
    const float spriteAspect = spriteSize.x / spriteSize.y;
    // A 200 by 100 rectangle and a square sprite compare as 2 > 1, so w is 0.5 and the area is
    // 0.25, 0, 0.75, 1.
    if (rectAspect > spriteAspect) {
        const float w = spriteAspect / rectAspect;
        return {(1.0f - w) * 0.5f, 0.0f, (1.0f + w) * 0.5f, 1.0f};
    }
    const float h = rectAspect / spriteAspect;
    return {0.0f, (1.0f - h) * 0.5f, 1.0f, (1.0f + h) * 0.5f};
}

}  // namespace engine
