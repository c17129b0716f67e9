#include "art/WorldArt.h"

#include <algorithm>
#include <cmath>

#include "art/Palette.h"
#include "raster/Dice.h"
#include "raster/Font.h"

namespace art {
namespace {

using glm::vec2;

// A grey of brightness v (the materials tint it).
Rgba Grey(float v, float a = 1.0f) { return {v, v, v, a}; }

// Fills a shape on a tiling picture: copies moved by the picture's size cover what falls off an
// edge, so the picture repeats without seams.
void FillWrapped(Canvas& c, const Shape& shape, const Paint& paint, float opacity = 1.0f, float feather = 0.0f) {
    const vec2 size(static_cast<float>(c.Width()), static_cast<float>(c.Height()));
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const vec2 offset(static_cast<float>(dx) * size.x, static_cast<float>(dy) * size.y);
            const Box moved = shape.Bounds().Translated(offset).Grown(feather + 1.0f);
            if (moved.Intersected(c.Frame()).Empty()) {
                continue;
            }
            if (feather > 0.0f) {
                c.FillSoft(shape.Translated(offset), paint, feather, opacity);
            } else {
                c.Fill(shape.Translated(offset), paint, opacity);
            }
        }
    }
}

// Scattered specks of grit, lighter and darker than the surface.
void Grit(Canvas& c, Dice& dice, int count, float lo, float hi, float alpha) {
    for (int i = 0; i < count; ++i) {
        const vec2 at(dice.Range(0, static_cast<float>(c.Width())), dice.Range(0, static_cast<float>(c.Height())));
        const float r = dice.Range(0.5f, 1.3f);
        FillWrapped(c, Shape::Circle(at, r), Grey(dice.Range(lo, hi)), alpha);
    }
}

// Large soft blotches: weathering, damp and sun-bleached patches.
void Blotches(Canvas& c, Dice& dice, int count, float lo, float hi, float alpha) {
    for (int i = 0; i < count; ++i) {
        const vec2 at(dice.Range(0, static_cast<float>(c.Width())), dice.Range(0, static_cast<float>(c.Height())));
        const float r = dice.Range(14.0f, 40.0f);
        FillWrapped(c, Shape::Ellipse(at, {r, r * dice.Range(0.5f, 1.0f)}), Grey(dice.Range(lo, hi)), alpha, r * 0.8f);
    }
}

// Brick courses with their mortar; the top course is a row of soldiers marking the floor.
void FacadeBrick(Canvas& c) {
    Dice dice(71);
    c.Clear(Grey(0.74f));
    const float course = 256.0f / 40.0f;
    const float brick = 256.0f / 12.0f;
    const float joint = 1.1f;
    for (int row = 2; row < 40; ++row) {
        const float y = course * static_cast<float>(row);
        const float shift = row % 2 == 0 ? 0.0f : brick * 0.5f;
        for (int i = -1; i < 12; ++i) {
            const float x = shift + brick * static_cast<float>(i);
            const float v = dice.Range(0.84f, 1.0f);
            const float warm = dice.Range(0.0f, 1.0f);
            const Rgba tone(v, v * (0.95f + 0.04f * warm), v * (0.88f + 0.08f * warm));
            FillWrapped(c, Shape::Rect({x + joint * 0.5f, y + joint * 0.5f}, {x + brick - joint * 0.5f, y + course - joint * 0.5f}, 0.6f), tone);
        }
    }
    // Soldier course: upright bricks in the two top rows.
    const float soldier = brick / 3.0f;
    for (int i = 0; i < 36; ++i) {
        const float x = soldier * static_cast<float>(i);
        FillWrapped(c, Shape::Rect({x + joint * 0.5f, joint * 0.5f}, {x + soldier - joint * 0.5f, course * 2.0f - joint * 0.5f}, 0.5f),
                    Grey(dice.Range(0.8f, 0.92f)));
    }
    Blotches(c, dice, 10, 0.6f, 0.8f, 0.12f);
}

// Smooth render with soft weathering and a fine groove where the storey's floor runs.
void FacadePlaster(Canvas& c) {
    Dice dice(83);
    c.Clear(Grey(0.93f));
    Blotches(c, dice, 16, 0.82f, 1.0f, 0.18f);
    Grit(c, dice, 900, 0.82f, 1.0f, 0.35f);
    FillWrapped(c, Shape::Rect({-4, 1}, {260, 4}), Grey(0.72f));
    FillWrapped(c, Shape::Rect({-4, 4}, {260, 5.5f}), Grey(1.0f), 0.6f);
}

// Cast panels: joints at the bay's edge and half way, tie holes, and rain streaks.
void FacadeConcrete(Canvas& c) {
    Dice dice(97);
    c.Clear(Grey(0.9f));
    Blotches(c, dice, 12, 0.78f, 0.98f, 0.2f);
    Grit(c, dice, 700, 0.75f, 1.0f, 0.3f);
    for (const float x : {0.0f, 128.0f}) {
        FillWrapped(c, Shape::Rect({x - 1.2f, -4}, {x + 1.2f, 260}), Grey(0.6f));
    }
    FillWrapped(c, Shape::Rect({-4, -1.2f}, {260, 1.2f}), Grey(0.6f));
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 3; ++j) {
            const vec2 at(32.0f + 64.0f * static_cast<float>(i), 48.0f + 80.0f * static_cast<float>(j));
            FillWrapped(c, Shape::Circle(at, 2.0f), Grey(0.55f));
        }
    }
    for (int i = 0; i < 8; ++i) {
        const float x = dice.Range(0, 256);
        const float len = dice.Range(40, 140);
        FillWrapped(c, Shape::Rect({x - 3, 4}, {x + 3, 4 + len}, 3), Paint::Vertical(4, 4 + len, Grey(0.62f, 0.35f), Grey(0.62f, 0.0f)));
    }
}

// Cells of a 4×4 grid on a 512-px picture: glass above a spandrel, framed by mullions.
struct Panel {
    Box glass;
    Box spandrel;
};
Panel PanelAt(int i, int j) {
    const float x = 128.0f * static_cast<float>(i);
    const float y = 128.0f * static_cast<float>(j);
    return {Box{{x + 6, y + 6}, {x + 122, y + 98}}, Box{{x + 6, y + 102}, {x + 122, y + 122}}};
}

void FacadeGlass(Canvas& c) {
    Dice dice(101);
    c.Clear(Grey(0.32f));
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            const Panel p = PanelAt(i, j);
            c.Fill(Shape::Rect(p.glass.min, p.glass.max), Paint::Vertical(p.glass.min.y, p.glass.max.y, Grey(0.98f), Grey(0.7f)));
            // A slanted sky reflection across the pane.
            const float x = p.glass.min.x + dice.Range(10, 90);
            c.Fill(Shape::Polygon({{x, p.glass.min.y}, {x + 26, p.glass.min.y}, {x - 10, p.glass.max.y}, {x - 36, p.glass.max.y}}) &
                       Shape::Rect(p.glass.min, p.glass.max),
                   Grey(1.0f), 0.25f);
            c.Fill(Shape::Rect(p.spandrel.min, p.spandrel.max), Grey(0.58f));
        }
    }
}

// The same panels at night: some offices lit (warm, brighter under the ceiling), some with
// blinds, the rest dark; frames and spandrels never glow.
void FacadeGlassLit(Canvas& c) {
    Dice dice(103);
    c.Clear(Grey(0.0f));
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            const Panel p = PanelAt(i, j);
            const float roll = dice.Unit();
            if (roll > 0.45f) {
                continue;
            }
            c.Fill(Shape::Rect(p.glass.min, p.glass.max), Paint::Vertical(p.glass.min.y, p.glass.max.y, Grey(1.0f), Grey(0.6f)));
            if (roll < 0.15f) {
                for (float y = p.glass.min.y + 4; y < p.glass.max.y; y += 9) {
                    c.Fill(Shape::Rect({p.glass.min.x, y}, {p.glass.max.x, y + 4}), Grey(0.0f), 0.7f);
                }
            }
        }
    }
}

// Four window panes: frame, mullion and transom, glass with a reflection, and in turn plain,
// curtained, with blinds half down, and with a pot plant on the sill.
void WindowPanes(Canvas& c, bool lit) {
    Dice dice(lit ? 113 : 109);
    c.Clear(Grey(lit ? 0.0f : 1.0f));
    for (int q = 0; q < 4; ++q) {
        // Pane q takes texture quarter (q % 2, q / 2) counted from the bottom left.
        const float x0 = 128.0f * static_cast<float>(q % 2);
        const float y0 = 128.0f * static_cast<float>(1 - q / 2);
        const Box glass{{x0 + 10, y0 + 10}, {x0 + 118, y0 + 118}};
        const float transom = y0 + 46;
        const float mid = x0 + 64;
        if (!lit) {
            c.Fill(Shape::Rect(glass.min, glass.max), Paint::Vertical(glass.min.y, glass.max.y, Grey(0.72f), Grey(0.45f)));
            const float x = glass.min.x + dice.Range(10, 70);
            c.Fill(Shape::Polygon({{x, glass.min.y}, {x + 22, glass.min.y}, {x - 12, glass.max.y}, {x - 34, glass.max.y}}) &
                       Shape::Rect(glass.min, glass.max),
                   Grey(1.0f), 0.22f);
        } else {
            const float level = q == 3 ? 0.55f : 1.0f;
            c.Fill(Shape::Rect(glass.min, glass.max),
                   Paint::Vertical(glass.min.y, glass.max.y, Grey(level), Grey(level * 0.62f)));
            if (q == 3) {
                c.FillSoft(Shape::Circle({x0 + 88, y0 + 70}, 12), Grey(1.0f), 10);  // a reading lamp
            }
        }
        if (q == 1) {
            // Curtains drawn to both sides.
            const Rgba cloth = Grey(lit ? 0.3f : 0.88f);
            c.Fill(Shape::Rect({glass.min.x, glass.min.y}, {glass.min.x + 26, glass.max.y}, 0, 0, 10, 0), cloth);
            c.Fill(Shape::Rect({glass.max.x - 26, glass.min.y}, {glass.max.x, glass.max.y}, 0, 0, 0, 10), cloth);
        } else if (q == 2) {
            // Blinds half way down.
            for (float y = glass.min.y; y < glass.min.y + 52; y += 6) {
                c.Fill(Shape::Rect({glass.min.x, y}, {glass.max.x, y + 4}), Grey(lit ? 0.45f : 0.85f));
            }
        } else if (q == 3 && !lit) {
            c.Fill(Shape::Rect({x0 + 30, y0 + 96}, {x0 + 50, y0 + 118}, 3), Grey(0.55f));
            c.Fill(Shape::Circle({x0 + 40, y0 + 88}, 13), Grey(0.4f));
        }
        // Frame, mullion and transom (dark at night: only the glass glows).
        const Rgba frame = Grey(lit ? 0.0f : 1.0f);
        const Shape bars = (Shape::Rect({x0, y0}, {x0 + 128, y0 + 128}) - Shape::Rect(glass.min, glass.max)) |
                           Shape::Rect({mid - 3, glass.min.y}, {mid + 3, glass.max.y}) |
                           Shape::Rect({glass.min.x, transom - 3}, {glass.max.x, transom + 3});
        c.Fill(bars, frame);
        if (!lit) {
            c.Fill(Shape::Rect({x0, y0}, {x0 + 128, y0 + 128}).Outline(2.0f), Grey(0.7f));
        }
    }
}

void Window(Canvas& c) { WindowPanes(c, false); }
void WindowLit(Canvas& c) { WindowPanes(c, true); }

// Asphalt: grit, darker patches of repair, a few hairline cracks.
void Asphalt(Canvas& c) {
    Dice dice(127);
    c.Clear(Grey(0.88f));
    Blotches(c, dice, 10, 0.7f, 0.95f, 0.25f);
    Grit(c, dice, 2600, 0.6f, 1.0f, 0.45f);
    for (int i = 0; i < 3; ++i) {
        const vec2 at(dice.Range(20, 236), dice.Range(20, 236));
        const vec2 size(dice.Range(20, 50), dice.Range(14, 36));
        FillWrapped(c, Shape::Rect(at, at + size, 3), Grey(0.76f), 0.6f);
    }
    for (int i = 0; i < 4; ++i) {
        vec2 p(dice.Range(0, 256), dice.Range(0, 256));
        for (int k = 0; k < 5; ++k) {
            const vec2 q = p + vec2(dice.Range(-18, 18), dice.Range(-18, 18));
            FillWrapped(c, Shape::Capsule(p, q, 0.6f), Grey(0.55f), 0.7f);
            p = q;
        }
    }
}

// Square slabs of 0.5 m with their joints; each slab a little lighter or darker.
void Paving(Canvas& c) {
    Dice dice(131);
    c.Clear(Grey(0.62f));
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            const vec2 at(64.0f * static_cast<float>(i), 64.0f * static_cast<float>(j));
            c.Fill(Shape::Rect(at + vec2(1.5f), at + vec2(62.5f), 1.5f), Grey(dice.Range(0.86f, 1.0f)));
        }
    }
    Grit(c, dice, 900, 0.72f, 1.0f, 0.3f);
    Blotches(c, dice, 6, 0.7f, 0.85f, 0.15f);
}

// Horizontal planks with grain lines and dark gaps.
void Planks(Canvas& c) {
    Dice dice(137);
    c.Clear(Grey(0.42f));
    const float h = 128.0f / 5.0f;
    for (int row = 0; row < 5; ++row) {
        const float y = h * static_cast<float>(row);
        const float v = dice.Range(0.82f, 1.0f);
        c.Fill(Shape::Rect({-2, y + 1.2f}, {130, y + h - 1.2f}), Rgba(v, v * 0.96f, v * 0.9f));
        for (int k = 0; k < 5; ++k) {
            const float gy = y + dice.Range(4, h - 4);
            const float gx = dice.Range(-20, 100);
            FillWrapped(c, Shape::Capsule({gx, gy}, {gx + dice.Range(30, 70), gy + dice.Range(-1.5f, 1.5f)}, 0.5f), Grey(v * 0.7f), 0.6f);
        }
        FillWrapped(c, Shape::Circle({dice.Range(10, 118), y + h * 0.5f}, 2.2f), Grey(v * 0.6f));
    }
}

// Canvas stripes across the awning, a quarter metre each, with a faint weave.
void AwningStripes(Canvas& c) {
    Dice dice(139);
    c.Clear(Grey(1.0f));
    for (int i = 0; i < 4; ++i) {
        const float x = 32.0f * static_cast<float>(i);
        c.Fill(Shape::Rect({x + 16, -2}, {x + 32, 130}), Grey(0.74f));
    }
    Grit(c, dice, 300, 0.8f, 1.0f, 0.15f);
}

// The words of the signs, one per row: a dark board with a bright rim and bright letters (the
// same picture is the signs' glow, so letters and rim light up at night).
void ShopSigns(Canvas& c) {
    const auto& words = WorldArt::SignWords();
    const float rowHeight = 512.0f / static_cast<float>(words.size());
    c.Clear(Grey(0.12f));
    for (size_t i = 0; i < words.size(); ++i) {
        const float y = rowHeight * static_cast<float>(i);
        const Box board{{2, y + 2}, {510, y + rowHeight - 2}};
        c.Fill(Shape::Rect(board.min, board.max, 4).Outline(1.6f), Grey(0.8f));
        // The font has no accents: an E takes its acute stroke by hand.
        std::string text = words[i];
        bool acute = false;
        if (const auto at = text.find("\xC3\x89"); at != std::string::npos) {
            text = text.substr(0, at) + "E" + text.substr(at + 2);
            acute = true;
        }
        const Shape word = Font::Bold().Fitted(text, Box{{24, y + 6}, {488, y + rowHeight - 5}}, rowHeight * 0.8f, 3.0f);
        c.Fill(word, Grey(1.0f));
        if (acute && !word.Empty()) {
            const Box ink = word.Bounds();
            const float letter = ink.Size().x / static_cast<float>(text.size());
            const vec2 top(ink.max.x - letter * 0.3f, y + 1.5f);
            c.Fill(Shape::Capsule(top, top + vec2(-letter * 0.35f, 4.0f), 1.4f), Grey(1.0f));
        }
    }
}

// Four posters, two by two: an airline, a bakery, a night club and a soda.
void Billboards(Canvas& c) {
    const Font& font = Font::Bold();
    auto words = [&](const char* text, const Box& box, float size, Rgba colour) {
        const Shape shape = font.Fitted(text, box, size, 1.0f);
        c.Shadow(shape, {2, 3}, 2, Rgba(0, 0, 0, 0.35f));
        c.Fill(shape, colour);
    };
    // Airline: sky, a plane climbing, the name.
    c.Fill(Shape::Rect({0, 0}, {256, 256}), Paint::Vertical(0, 256, Rgba::Hex(0x2E6FD8), Rgba::Hex(0x9FD4FF)));
    c.FillSoft(Shape::Ellipse({70, 190}, {70, 18}), Rgba(1, 1, 1, 0.6f), 10);
    const Shape plane = (Shape::Capsule({60, 150}, {200, 80}, 9) | Shape::Polygon({{120, 118}, {170, 130}, {150, 150}}) |
                         Shape::Polygon({{110, 112}, {92, 70}, {128, 100}}) | Shape::Polygon({{70, 146}, {52, 120}, {82, 138}}));
    c.Fill(plane, Rgba::Hex(0xFFFFFF));
    words("SKY AIR", Box{{20, 196}, {236, 240}}, 44, palette::kWhite);
    words("FLY EAST", Box{{20, 14}, {236, 44}}, 28, Rgba::Hex(0xFFE27A));
    // Bakery: warm ground, a loaf, the offer.
    c.Fill(Shape::Rect({256, 0}, {512, 256}), Paint::Vertical(0, 256, Rgba::Hex(0xF6B24A), Rgba::Hex(0xE0782A)));
    const Shape loaf = Shape::Ellipse({384, 120}, {86, 44});
    c.Fill(loaf, Paint::Vertical(76, 164, Rgba::Hex(0xE7A35A), Rgba::Hex(0x9A5A28)));
    for (int i = 0; i < 4; ++i) {
        const float x = 330.0f + 36.0f * static_cast<float>(i);
        c.Fill(Shape::Capsule({x, 106}, {x + 18, 96}, 3.5f) & loaf, Rgba::Hex(0xF6D49A));
    }
    words("FRESH BREAD", Box{{272, 186}, {496, 226}}, 40, palette::kWhite);
    words("EVERY MORNING", Box{{284, 226}, {484, 248}}, 20, Rgba::Hex(0x5A2A10));
    // Night club: violet night, neon words, sparkles.
    c.Fill(Shape::Rect({0, 256}, {256, 512}), Paint::Vertical(256, 512, Rgba::Hex(0x2A1248), Rgba::Hex(0x0E0A22)));
    for (int i = 0; i < 12; ++i) {
        const vec2 at(20.0f + 19.0f * static_cast<float>(i), 290.0f + 30.0f * static_cast<float>((i * 7) % 5));
        c.Fill(Shape::Star(at, 5, 1.4f, 4), Rgba(1, 1, 1, 0.8f));
    }
    const Shape neon = font.Fitted("NEON", Box{{24, 330}, {232, 400}}, 70, 2.0f);
    c.FillSoft(neon.Grown(4), Rgba::Hex(0xFF4FA8, 0.6f), 6);
    c.Fill(neon, Rgba::Hex(0xFFC2E4));
    const Shape nights = font.Fitted("NIGHTS", Box{{24, 410}, {232, 470}}, 60, 2.0f);
    c.FillSoft(nights.Grown(4), Rgba::Hex(0x4FD6F0, 0.6f), 6);
    c.Fill(nights, Rgba::Hex(0xD6F7FF));
    // Soda: red ground, a bottle with bubbles, the name.
    c.Fill(Shape::Rect({256, 256}, {512, 512}), Paint::Vertical(256, 512, Rgba::Hex(0xE23A32), Rgba::Hex(0xA8181E)));
    const Shape bottle = Shape::Rect({336, 330}, {376, 480}, 14) | Shape::Rect({348, 290}, {364, 340}, 5);
    c.Fill(bottle, Paint::Linear({336, 0}, {376, 0}, {{0, Rgba::Hex(0x7FD0E8)}, {0.5f, Rgba::Hex(0xE6FAFF)}, {1, Rgba::Hex(0x5AAAD0)}}));
    c.Fill(Shape::Rect({336, 380}, {376, 420}), palette::kWhite);
    for (int i = 0; i < 6; ++i) {
        c.Fill(Shape::Circle({420.0f + 12.0f * static_cast<float>(i % 3), 330.0f + 22.0f * static_cast<float>(i)}, 4), Rgba(1, 1, 1, 0.7f));
    }
    words("ICE", Box{{392, 400}, {500, 440}}, 40, palette::kWhite);
    words("SODA", Box{{392, 444}, {500, 484}}, 40, palette::kWhite);
}

}  // namespace

const std::vector<std::string>& WorldArt::SignWords() {
    static const std::vector<std::string> words = {
        "BAKERY", "CAF\xC3\x89", "MARKET", "HOTEL",    "PHARMACY", "BAR",     "DOCKS",   "BANK",
        "PIZZA",  "FLOWERS",     "BOOKS",  "JEWELLER", "THEATRE",  "STATION", "NEWS",    "GARAGE",
    };
    return words;
}

void WorldArt::AddTo(SpriteSet& set) {
    set.Add("Sprites/World/FacadeBrick", 256, 256, FacadeBrick);
    set.Add("Sprites/World/FacadePlaster", 256, 256, FacadePlaster);
    set.Add("Sprites/World/FacadeConcrete", 256, 256, FacadeConcrete);
    set.Add("Sprites/World/FacadeGlass", 512, 512, FacadeGlass);
    set.Add("Sprites/World/FacadeGlassLit", 512, 512, FacadeGlassLit);
    set.Add("Sprites/World/Window", 256, 256, Window);
    set.Add("Sprites/World/WindowLit", 256, 256, WindowLit);
    set.Add("Sprites/World/Asphalt", 256, 256, Asphalt);
    set.Add("Sprites/World/Paving", 256, 256, Paving);
    set.Add("Sprites/World/Planks", 128, 128, Planks);
    set.Add("Sprites/World/AwningStripes", 128, 128, AwningStripes);
    set.Add("Sprites/World/ShopSigns", 512, 512, ShopSigns);
    set.Add("Sprites/World/Billboards", 512, 512, Billboards);
}

}  // namespace art
