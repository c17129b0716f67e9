/*
 * Draws the short-lived pictures of a fight out of soft-edged shapes. AddTo registers one painter
 * per sprite, and each painter stacks its layers from the widest and dimmest to the smallest and
 * brightest, or from body to highlight. The irregular ones take their shape from a Dice with a
 * fixed seed, so the order of the rolls is part of the drawing.
 */
#include "art/EffectArt.h"

#include <cmath>

#include "raster/Dice.h"

namespace art {
namespace {

using glm::vec2;

constexpr float kPi = 3.14159265f;

// A star of fire: long orange petals, a yellow star inside, a white-hot core.
void MuzzleFlash(Canvas& c) {
    const vec2 o(128, 128);
    Dice dice(11);
    c.FillSoft(Shape::Circle(o, 70), Rgba::Hex(0xFF8A1F, 0.5f), 50);
    std::vector<vec2> outer;
    const int tips = 9;
    // Even points are tips and odd ones valleys, 20 degrees apart. The jitter of 0.08 radians
    // (about 4.6 degrees) is under half that step, so the points stay in order around the centre
    // and the outline cannot cross itself.
    for (int i = 0; i < tips * 2; ++i) {
        const float a = static_cast<float>(i) * kPi / tips + dice.Range(-0.08f, 0.08f);
        const float r = i % 2 == 0 ? dice.Range(92, 120) : dice.Range(30, 40);
        outer.push_back(o + r * vec2(std::cos(a), std::sin(a)));
    }
    const Shape petals = Shape::Polygon(outer);
    // The gradient's radius equals the longest possible tip, so the petals fade towards their
    // ends.
    c.FillSoft(petals, Paint::Radial(o, {120, 120}, {{0, Rgba::Hex(0xFFD35A)}, {0.6f, Rgba::Hex(0xFF8A1F, 0.9f)}, {1, Rgba::Hex(0xFF5A1A, 0.2f)}}), 3);
    const Shape star = Shape::Star(o, 70, 22, 6, -kPi / 2 + 0.3f);
    c.FillSoft(star, Paint::Radial(o, {70, 70}, {{0, Rgba::Hex(0xFFFFFF)}, {0.5f, Rgba::Hex(0xFFF0A0)}, {1, Rgba::Hex(0xFFC23A, 0.6f)}}), 2);
    c.FillSoft(Shape::Circle(o, 26), Rgba(1, 1, 1, 1), 10);
}

// A splash of blood: a blob with drops thrown out around it.
void Blood(Canvas& c) {
    const vec2 o(64, 64);
    Dice dice(23);
    Shape blob = Shape::Circle(o, 26);
    for (int i = 0; i < 9; ++i) {
        const float a = dice.Range(0, 2 * kPi);
        const float d = dice.Range(12, 30);
        // Even the farthest and smallest lobe, 30 out with radius 8, reaches back to 22, inside
        // the first circle's 26. The blob therefore stays in one piece.
        blob = blob.SmoothUnion(Shape::Circle(o + d * vec2(std::cos(a), std::sin(a)), dice.Range(8, 15)), 8);
    }
    std::vector<Shape> drops;
    for (int i = 0; i < 14; ++i) {
        const float a = dice.Range(0, 2 * kPi);
        const float d = dice.Range(38, 58);
        const vec2 at = o + d * vec2(std::cos(a), std::sin(a));
        // The drop's thin end points away from the centre, as if flung outwards.
        drops.push_back(Shape::TaperedCapsule(at, at + 6.0f * vec2(std::cos(a), std::sin(a)), dice.Range(2.5f, 5), 1.2f));
    }
    const Shape splash = blob | Shape::Union(drops);
    c.Fill(splash, Paint::Radial(o + vec2(-6, -8), {70, 70}, {{0, Rgba::Hex(0xD0202A)}, {0.6f, Rgba::Hex(0xA0121C)}, {1, Rgba::Hex(0x6A0A12)}}));
    // Cut with the blob, so the shine cannot spill past its edge.
    c.Fill(Shape::Ellipse(o + vec2(-10, -12), {9, 5}) & blob, Rgba(1, 1, 1, 0.3f));
}

// A soft puff of grey smoke.
void Smoke(Canvas& c) {
    const vec2 o(64, 66);
    Dice dice(5);
    for (int i = 0; i < 7; ++i) {
        const float a = dice.Range(0, 2 * kPi);
        const vec2 at = o + dice.Range(4, 24) * vec2(std::cos(a), std::sin(a) * 0.8f);
        const float r = dice.Range(18, 28);
        // Each puff is shaded from its own top to its own bottom and is about half transparent, so
        // the smoke thickens where puffs overlap.
        c.FillSoft(Shape::Circle(at, r), Paint::Vertical(at.y - r, at.y + r, Rgba::Hex(0xE6E9EE, 0.55f), Rgba::Hex(0x9AA1AE, 0.45f)), 12);
    }
}

// A bright four-pointed spark.
void Spark(Canvas& c) {
    const vec2 o(32, 32);
    c.FillSoft(Shape::Circle(o, 12), Rgba::Hex(0xFFC23A, 0.8f), 10);
    c.FillSoft(Shape::Star(o, 30, 4, 4, -kPi / 2), Rgba::Hex(0xFFF3B0), 1.2f);
    // Turned by 45 degrees and about half as long, so its points fall between those of the first
    // star.
    c.FillSoft(Shape::Star(o, 16, 3, 4, -kPi / 4), Rgba::Hex(0xFFE07A, 0.8f), 1.2f);
    c.FillSoft(Shape::Circle(o, 5), Rgba(1, 1, 1, 1), 2);
}

// A sliver of broken glass: a thin pale splinter, brighter along one edge, with a glint.
void Shard(Canvas& c) {
    const Shape sliver = Shape::Polygon({vec2(8, 10), vec2(56, 26), vec2(30, 54)});
    c.FillSoft(sliver, Paint::Linear(vec2(8, 10), vec2(40, 48), {{0, Rgba::Hex(0xFFFFFF, 0.95f)}, {0.45f, Rgba::Hex(0xCFEFFF, 0.7f)}, {1, Rgba::Hex(0x8FCFEA, 0.45f)}}), 1.2f);
    // Follows the splinter's upper edge, from (8, 10) to (56, 26).
    c.FillSoft(Shape::Capsule(vec2(10, 11), vec2(54, 26), 1.6f), Rgba(1, 1, 1, 0.9f), 1.0f);
    c.FillSoft(Shape::Star(vec2(24, 18), 9, 1.5f, 4, 0.2f), Rgba(1, 1, 1, 1), 1.0f);
}

}  // namespace

// The sizes belong to the painters' coordinates: the centre is (128, 128) for 256 pixels and (32,
// 32) for 64. Changing a size here does not scale the drawing.
void EffectArt::AddTo(SpriteSet& set) {
    set.Add("Sprites/Effects/MuzzleFlash", 256, 256, MuzzleFlash);
    set.Add("Sprites/Effects/Blood", 128, 128, Blood);
    set.Add("Sprites/Effects/Smoke", 128, 128, Smoke);
    set.Add("Sprites/Effects/Spark", 64, 64, Spark);
    set.Add("Sprites/Effects/Shard", 64, 64, Shard);
}

}  // namespace art
