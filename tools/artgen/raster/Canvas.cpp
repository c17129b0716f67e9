/*
 * Rasterises shapes and other canvases into a grid of premultiplied float pixels and turns that
 * grid into PNG bytes. Shape fills and shadows all end in Cover, which converts signed distance
 * into coverage, while Draw and DrawRegion sample their source bilinearly; both routes blend
 * through Compose. Colour may climb above 1 under additive blending and is clamped only on
 * conversion to bytes. On the way out, Pixel undoes the premultiplication, ToBytes collects and
 * pads the result, and SavePng writes it.
 */
#include "raster/Canvas.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <system_error>
#include <thread>

#include <glm/vec3.hpp>
#include <stb/stb_image_write.h>
#include <unistd.h>

namespace art {
namespace {

glm::vec4 Premultiplied(const Rgba& c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

// Expects src premultiplied, with coverage and opacity already multiplied into all four channels;
// a straight-alpha colour would come out too bright at soft edges.
void Compose(glm::vec4& dst, const glm::vec4& src, Blend blend) {
    switch (blend) {
        case Blend::Normal: dst = src + dst * (1.0f - src.a); break;
        case Blend::Add:
            dst.r += src.r;
            dst.g += src.g;
            dst.b += src.b;
            // Alpha accumulates as in normal painting, so 0.5 over 0.5 gives 0.75, while the
            // colour channels are simply summed.
            dst.a = std::min(1.0f, dst.a + src.a * (1.0f - dst.a));
            break;
        case Blend::Erase: dst *= (1.0f - src.a); break;
        case Blend::Atop: {
            const float keep = dst.a;
            // Source colour is scaled by the alpha already there: opaque paint over a pixel of
            // alpha 0.5 replaces its colour, stored at half strength, and leaves alpha at 0.5.
            dst = glm::vec4(glm::vec3(src) * keep + glm::vec3(dst) * (1.0f - src.a), keep);
            break;
        }
    }
}

unsigned char Byte(float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

// Sizes below 1 are raised to 1, so the grid always has a pixel and index clamps such as width_ -
// 1 stay valid.
Canvas::Canvas(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), glm::vec4(0.0f)) {}

void Canvas::Fill(const Shape& shape, const Paint& paint, float opacity, Blend blend) {
    Cover(shape, paint, 0.0f, opacity, blend);
}

void Canvas::FillSoft(const Shape& shape, const Paint& paint, float feather, float opacity, Blend blend) {
    Cover(shape, paint, std::max(feather, 0.0f), opacity, blend);
}

void Canvas::Shadow(const Shape& shape, glm::vec2 offset, float blur, Rgba color) {
    FillSoft(shape.Translated(offset), color, blur);
}

void Canvas::Cover(const Shape& shape, const Paint& paint, float feather, float opacity, Blend blend) {
    if (shape.Empty() || opacity <= 0) {
        return;
    }
    // A soft edge reaches `feather` pixels outside the shape and a hard one half a pixel; without
    // the growth the fade would be cut off at the bounds.
    const Box area = shape.Bounds().Grown(feather + 1.0f).Intersected(Frame());
    if (area.Empty()) {
        return;
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(area.min.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(area.min.y)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(area.max.x)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(area.max.y)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float d = shape.DistanceAt(p);
            float coverage;
            if (feather > 0.5f) {
                // The ramp is centred on the edge: with feather 4, coverage is 1 at distance -4,
                // 0.5 at 0 and 0 at 4. Smoothstep eases both ends, so distance 2 gives t = 0.25
                // and coverage of about 0.16.
                const float t = std::clamp((feather - d) / (2.0f * feather), 0.0f, 1.0f);
                coverage = t * t * (3.0f - 2.0f * t);
            } else {
                // Distance is negative inside, so the edge fades over one pixel: -0.5 is fully
                // covered, 0 half and 0.5 not at all.
                coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            }
            if (coverage <= 0) {
                continue;
            }
            const Rgba c = paint.At(p);
            Compose(pixels_[static_cast<std::size_t>(y) * width_ + x], Premultiplied(c) * (coverage * opacity), blend);
        }
    }
}

// Overwrites instead of blending, so a transparent colour wipes the canvas.
void Canvas::Clear(Rgba color) { std::fill(pixels_.begin(), pixels_.end(), Premultiplied(color)); }

void Canvas::Draw(const Canvas& source, glm::vec2 at, float scale, float opacity) {
    const float w = static_cast<float>(source.width_) * scale, h = static_cast<float>(source.height_) * scale;
    const int x0 = std::max(0, static_cast<int>(std::floor(at.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(at.y)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(at.x + w)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(at.y + h)));
    // Samples outside the source are transparent, so the border of an enlarged copy fades out
    // instead of repeating its edge pixels.
    const auto texel = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= source.width_ || y >= source.height_) {
            return glm::vec4(0.0f);
        }
        return source.pixels_[static_cast<std::size_t>(y) * source.width_ + x];
    };
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Bilinear samples spread over the pixel's footprint in the source (several when
            // shrinking a lot, so thin lines do not vanish).
            const int taps = scale < 0.5f ? static_cast<int>(std::ceil(0.5f / scale)) : 1;
            glm::vec4 sum(0.0f);
            for (int ty = 0; ty < taps; ++ty) {
                for (int tx = 0; tx < taps; ++tx) {
                    const float step = 1.0f / static_cast<float>(taps);
                    // Maps a sample point in the target back to source pixel indices; the final
                    // half accounts for pixel centres. At scale 1 and `at` 0, x = 3 gives exactly
                    // 3 and copies that pixel unblended. At scale 2, x = 0 gives -0.25, mixing a
                    // quarter of transparent border with three quarters of pixel 0.
                    const float px = (static_cast<float>(x) + (static_cast<float>(tx) + 0.5f) * step - at.x) / scale - 0.5f;
                    const float py = (static_cast<float>(y) + (static_cast<float>(ty) + 0.5f) * step - at.y) / scale - 0.5f;
                    const int ix = static_cast<int>(std::floor(px)), iy = static_cast<int>(std::floor(py));
                    const float fx = px - static_cast<float>(ix), fy = py - static_cast<float>(iy);
                    sum += (texel(ix, iy) * (1 - fx) + texel(ix + 1, iy) * fx) * (1 - fy) +
                           (texel(ix, iy + 1) * (1 - fx) + texel(ix + 1, iy + 1) * fx) * fy;
                }
            }
            // Averaging premultiplied values weights colour by alpha, so transparent samples do
            // not tint the result.
            sum /= static_cast<float>(taps * taps);
            Compose(pixels_[static_cast<std::size_t>(y) * width_ + x], sum * opacity, Blend::Normal);
        }
    }
}

void Canvas::DrawRegion(const Canvas& source, const Box& from, const Box& to, float opacity) {
    const Box area = to.Intersected(Frame());
    if (area.Empty() || from.Empty()) {
        return;
    }
    const glm::vec2 scale = to.Size() / from.Size();
    // Clamps first to the `from` rectangle, then to the source, so filtering at the border repeats
    // the region's own edge pixels and never picks up a neighbouring picture of an atlas.
    const auto texel = [&](int x, int y) {
        x = std::clamp(x, static_cast<int>(from.min.x), static_cast<int>(std::ceil(from.max.x)) - 1);
        y = std::clamp(y, static_cast<int>(from.min.y), static_cast<int>(std::ceil(from.max.y)) - 1);
        x = std::clamp(x, 0, source.width_ - 1);
        y = std::clamp(y, 0, source.height_ - 1);
        return source.pixels_[static_cast<std::size_t>(y) * source.width_ + x];
    };
    // The area is already cut to the frame, so rounding outwards stays within the grid. Pixels
    // that `to` only partly covers are painted in full, without edge coverage.
    for (int y = static_cast<int>(std::floor(area.min.y)); y < static_cast<int>(std::ceil(area.max.y)); ++y) {
        for (int x = static_cast<int>(std::floor(area.min.x)); x < static_cast<int>(std::ceil(area.max.x)); ++x) {
            // Stretching source x 32–64 onto 0–64 gives scale 2; target x = 0 lands on 31.75, and
            // its left neighbour 31 is clamped to 32.
            const float px = from.min.x + (static_cast<float>(x) + 0.5f - to.min.x) / scale.x - 0.5f;
            const float py = from.min.y + (static_cast<float>(y) + 0.5f - to.min.y) / scale.y - 0.5f;
            const int ix = static_cast<int>(std::floor(px)), iy = static_cast<int>(std::floor(py));
            const float fx = px - static_cast<float>(ix), fy = py - static_cast<float>(iy);
            const glm::vec4 sample = (texel(ix, iy) * (1 - fx) + texel(ix + 1, iy) * fx) * (1 - fy) +
                                     (texel(ix, iy + 1) * (1 - fx) + texel(ix + 1, iy + 1) * fx) * fy;
            Compose(pixels_[static_cast<std::size_t>(y) * width_ + x], sample * opacity, Blend::Normal);
        }
    }
}

Rgba Canvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return {};
    }
    const glm::vec4 p = pixels_[static_cast<std::size_t>(y) * width_ + x];
    // Guards the division below; with no alpha there is no colour to recover.
    if (p.a <= 0) {
        return {0, 0, 0, 0};
    }
    return {p.r / p.a, p.g / p.a, p.b / p.a, std::min(p.a, 1.0f)};
}

std::vector<unsigned char> Canvas::ToBytes() const {
    std::vector<unsigned char> bytes(pixels_.size() * 4);
    std::vector<bool> known(pixels_.size());
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const Rgba c = Pixel(static_cast<int>(i % width_), static_cast<int>(i / width_));
        bytes[i * 4 + 0] = Byte(c.r);
        bytes[i * 4 + 1] = Byte(c.g);
        bytes[i * 4 + 2] = Byte(c.b);
        bytes[i * 4 + 3] = Byte(c.a);
        // Judged on the rounded byte, so a pixel too faint to reach alpha 1 of 255 also takes its
        // neighbours' colour.
        known[i] = bytes[i * 4 + 3] > 0;
    }
    // Spread edge colours a few pixels into the transparent surroundings.
    for (int pass = 0; pass < 3; ++pass) {
        // New pixels are marked known only after the whole scan, so each pass grows the colour by
        // one ring. Marking them at once would smear it along the scan direction.
        std::vector<std::size_t> filled;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * width_ + x;
                if (known[i]) {
                    continue;
                }
                int sum[3] = {0, 0, 0}, count = 0;
                for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) {
                        continue;
                    }
                    const std::size_t j = static_cast<std::size_t>(ny) * width_ + nx;
                    if (known[j]) {
                        for (int k = 0; k < 3; ++k) {
                            sum[k] += bytes[j * 4 + k];
                        }
                        ++count;
                    }
                }
                if (count > 0) {
                    for (int k = 0; k < 3; ++k) {
                        // Integer mean of the known neighbours: 200 and 101 give 150. Alpha stays
                        // 0, so the picture looks the same.
                        bytes[i * 4 + k] = static_cast<unsigned char>(sum[k] / count);
                    }
                    filled.push_back(i);
                }
            }
        }
        for (const auto i : filled) {
            known[i] = true;
        }
    }
    return bytes;
}

bool Canvas::SavePng(const std::filesystem::path& file) const {
    const auto bytes = ToBytes();
    std::error_code ec;
    // The error is not checked here; a missing folder makes the PNG write below fail.
    std::filesystem::create_directories(file.parent_path(), ec);
    const auto tid = std::hash<std::thread::id>{}(std::this_thread::get_id());
    // Process and thread go into the name to keep parallel writers apart, and the file sits beside
    // its target so the rename stays within one file system.
    const auto temp = file.string() + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(tid % 100000);
    if (stbi_write_png(temp.c_str(), width_, height_, 4, bytes.data(), width_ * 4) == 0) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace art
