/*
 * Lays rendered sprites out on sheets and saves them as PNG files. WriteAll picks entries from the
 * set by path prefix, passes them to Grid, which scales each one into a square cell, and saves
 * MergeMock's screen last. MergeMock finds its sprites by path through Picture and Place, so a
 * sprite that is not in the set leaves a hole in the mock-up and does not stop the run.
 */
#include "art/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "raster/Font.h"

namespace art {
namespace {

// A path that is not in the set gives a 1 by 1 canvas, so callers can draw the result without a
// check.
Canvas Picture(const SpriteSet& set, const std::string& path) {
    const auto* entry = set.Find(path);
    return entry ? SpriteSet::Render(*entry) : Canvas(1, 1);
}

// Draws a sprite into a rectangle, nine-sliced when it has a border (the border kept unscaled).
void Place(Canvas& c, const SpriteSet& set, const std::string& path, const Box& to) {
    const auto* entry = set.Find(path);
    if (!entry) {
        return;
    }
    const Canvas sprite = SpriteSet::Render(*entry);
    const float w = static_cast<float>(sprite.Width()), h = static_cast<float>(sprite.Height());
    // Without a border the whole sprite is stretched to the target.
    if (!entry->border) {
        c.DrawRegion(sprite, {{0, 0}, {w, h}}, to);
        return;
    }
    // The border lists the bottom before the top, while y runs downwards here, so `top` belongs to
    // the first horizontal cut.
    const auto [left, bottom, right, top] = *entry->border;
    // Four cut lines per axis, in the sprite and in the target. With borders of 20, a sprite 100
    // wide is cut at 0, 20, 80 and 100; for a target from 14 to 220 the cuts are 14, 34, 200 and
    // 220. The middle grows from 60 to 166 and the ends keep their size. The target must be at
    // least as large as both borders together, or the inner cuts swap places.
    const float sx[4] = {0, static_cast<float>(left), w - static_cast<float>(right), w};
    const float sy[4] = {0, static_cast<float>(top), h - static_cast<float>(bottom), h};
    const float dx[4] = {to.min.x, to.min.x + static_cast<float>(left), to.max.x - static_cast<float>(right), to.max.x};
    const float dy[4] = {to.min.y, to.min.y + static_cast<float>(top), to.max.y - static_cast<float>(bottom), to.max.y};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Corners are copied at their own size, edges stretch along one axis and the centre
            // along both.
            c.DrawRegion(sprite, {{sx[i], sy[j]}, {sx[i + 1], sy[j + 1]}}, {{dx[i], dy[j]}, {dx[i + 1], dy[j + 1]}});
        }
    }
}

void Label(Canvas& c, const std::string& text, glm::vec2 centre, float size, Rgba color = Rgba(1, 1, 1, 1)) {
    const Shape shape = Font::Bold().Centred(text, centre, size);
    // The ink rim is 2.5 pixels at any text size, so small labels look heavier.
    c.Fill(shape.Grown(2.5f), Rgba::Hex(0x1A1F2B));
    c.Fill(shape, color);
}

}  // namespace

Canvas ContactSheet::Grid(const std::vector<const SpriteSet::Entry*>& entries, int columns, int cell,
                          Rgba background, const SpriteSet::Entry* slot) {
    const int count = static_cast<int>(entries.size());
    // Rounds up: 9 entries in 8 columns need (9 + 7) / 8 = 2 rows. An empty list still gets one
    // row, which keeps the canvas from shrinking to a bare gap. `columns` must not be 0.
    const int rows = std::max(1, (count + columns - 1) / columns);
    const int gap = 8;
    // One gap before each cell and one after the last: 8 columns of 256 make 8 * 264 + 8 = 2120
    // pixels.
    Canvas sheet(columns * (cell + gap) + gap, rows * (cell + gap) + gap);
    sheet.Clear(background);
    const Canvas slotPicture = slot ? SpriteSet::Render(*slot) : Canvas(1, 1);
    for (int i = 0; i < count; ++i) {
        const glm::vec2 at(static_cast<float>(gap + (i % columns) * (cell + gap)),
                           static_cast<float>(gap + (i / columns) * (cell + gap)));
        if (slot) {
            // The slot is sliced: draw it at its own size stretched by scaling (good enough here).
            sheet.Draw(slotPicture, at, static_cast<float>(cell) / static_cast<float>(slotPicture.Width()));
        }
        const Canvas picture = SpriteSet::Render(*entries[i]);
        // The longer side fills the cell. A 540 by 960 background in a cell of 480 is halved to
        // 270 by 480 and then centred, with 105 pixels free on each side.
        const float scale = static_cast<float>(cell) / static_cast<float>(std::max(picture.Width(), picture.Height()));
        const glm::vec2 size(static_cast<float>(picture.Width()) * scale, static_cast<float>(picture.Height()) * scale);
        sheet.Draw(picture, at + (glm::vec2(static_cast<float>(cell)) - size) * 0.5f, scale);
    }
    return sheet;
}

// Later draws cover earlier ones, so each card or button is placed before its icon and its label.
Canvas ContactSheet::MergeMock(const SpriteSet& set) {
    Canvas c(540, 960);
    c.Draw(Picture(set, "Sprites/Backgrounds/Workshop"), {0, 0});
    // Top bar: coins with the earning speed, diamonds, options.
    Place(c, set, "Sprites/UI/Strip", {{14, 14}, {220, 56}});
    c.Draw(Picture(set, "Sprites/Icons/Coin"), {8, 6}, 0.45f);
    Label(c, "12.5K", {130, 35}, 28);
    Label(c, "123/s", {70, 72}, 18, Rgba::Hex(0x7CF29A));
    Place(c, set, "Sprites/UI/Strip", {{300, 14}, {460, 56}});
    c.Draw(Picture(set, "Sprites/Icons/Diamond"), {294, 6}, 0.45f);
    Label(c, "350", {392, 35}, 28);
    c.Draw(Picture(set, "Sprites/Icons/Gear"), {474, 6}, 0.45f);
    // Best weapon card.
    Place(c, set, "Sprites/UI/Frame", {{110, 82}, {430, 176}});
    c.Draw(Picture(set, "Sprites/Weapons/Weapon23"), {116, 70}, 0.46f);
    Label(c, "Desert Lance", {330, 114}, 24);
    Label(c, "LV.23", {330, 148}, 22, Rgba::Hex(0xF5C542));
    // The board: 4 rows of 3 cells.
    const int levels[12] = {23, 22, 22, 18, 0, 21, 12, 7, 21, 3, 0, 35};
    for (int i = 0; i < 12; ++i) {
        // Fills row by row: i = 5 is column 2 of row 1, so its corner is at (352, 316).
        const float x = 36 + static_cast<float>(i % 3) * 158, y = 192 + static_cast<float>(i / 3) * 124;
        const Box cell{{x, y}, {x + 150, y + 115}};
        const bool equipped = i == 0;
        Place(c, set, equipped ? "Sprites/UI/CellSlotGold" : "Sprites/UI/CellSlot", cell);
        if (levels[i] == 0) {
            continue;
        }
        c.Draw(Picture(set, "Sprites/Weapons/Weapon" + std::to_string(levels[i])), {x + 20, y + 2}, 0.43f);
        Place(c, set, "Sprites/UI/CornerBadge", {{x - 4, y - 4}, {x + 42, y + 30}});
        Label(c, std::to_string(levels[i]), {x + 19, y + 12}, 18);
        if (equipped) {
            c.Draw(Picture(set, "Sprites/Icons/Equip"), {x + 35, y + 62}, 0.62f);
        }
        // Shows the merge's gain text on a single cell.
        if (i == 5) {
            Label(c, "+42", {x + 110, y + 40}, 22, Rgba::Hex(0x7CF29A));
        }
    }
    // Side column.
    for (int i = 0; i < 4; ++i) {
        const char* icons[4] = {"Trophy", "DailyDiamond", "Boost", "AutoMerge"};
        const float y = 300 + static_cast<float>(i) * 70;
        c.Draw(Picture(set, "Sprites/UI/RoundButton"), {4, y}, 0.42f);
        c.Draw(Picture(set, std::string("Sprites/Icons/") + icons[i]), {10, y + 4}, 0.33f);
        // Puts a badge on every other button, so both looks can be compared.
        if (i % 2 == 0) {
            c.Draw(Picture(set, "Sprites/UI/Badge"), {38, y - 2}, 0.42f);
        }
    }
    // Bottom bar: shop, quick buy, start mission.
    Place(c, set, "Sprites/UI/ButtonBlue", {{22, 800}, {132, 900}});
    c.Draw(Picture(set, "Sprites/Icons/GiftBox"), {47, 810}, 0.47f);
    Label(c, "Shop", {77, 880}, 20);
    Place(c, set, "Sprites/UI/ButtonOrange", {{146, 770}, {394, 910}});
    c.Draw(Picture(set, "Sprites/Weapons/Weapon3"), {150, 770}, 0.36f);
    Label(c, "LV.3", {314, 806}, 26);
    c.Draw(Picture(set, "Sprites/Icons/Coin"), {246, 840}, 0.3f);
    Label(c, "1.2K", {320, 859}, 28);
    Place(c, set, "Sprites/UI/ButtonOrange", {{408, 800}, {518, 900}});
    Label(c, "GO", {463, 838}, 32);
    Label(c, "Mission 5", {463, 878}, 16);
    return c;
}

bool ContactSheet::WriteAll(const SpriteSet& set, const std::filesystem::path& folder) {
    // `&=` does not short-circuit, so a sheet that fails to save does not keep the later ones from
    // being written. Should the slot sprite be missing, Find's null makes Grid leave the slots
    // out.
    bool ok = true;
    ok &= Grid(set.WithPrefix("Sprites/Weapons/"), 8, 256, Rgba::Hex(0x1E2533), set.Find("Sprites/UI/CellSlot"))
              .SavePng(folder / "weapons.png");
    const auto icons = set.WithPrefix("Sprites/Icons/");
    ok &= Grid(icons, 8, 128, Rgba::Hex(0x2B3547), nullptr).SavePng(folder / "icons.png");
    ok &= Grid(icons, 8, 128, Rgba::Hex(0xF4F6FA), nullptr).SavePng(folder / "icons-light.png");
    ok &= Grid(set.WithPrefix("Sprites/UI/"), 8, 160, Rgba::Hex(0x56627A), nullptr).SavePng(folder / "ui.png");
    std::vector<const SpriteSet::Entry*> pictures = set.WithPrefix("Sprites/Plot/");
    for (const auto* e : set.WithPrefix("Sprites/Effects/")) {
        pictures.push_back(e);
    }
    for (const auto* e : set.WithPrefix("Sprites/Scope/")) {
        pictures.push_back(e);
    }
    pictures.push_back(set.Find("Sprites/Logo"));
    // Find gives null for a missing logo, and Grid dereferences every entry, so nulls have to go
    // first.
    std::erase(pictures, nullptr);
    ok &= Grid(pictures, 6, 256, Rgba::Hex(0x6A7A90), nullptr).SavePng(folder / "pictures.png");
    ok &= Grid(set.WithPrefix("Sprites/Backgrounds/"), 3, 480, Rgba::Hex(0x000000), nullptr)
              .SavePng(folder / "backgrounds.png");
    ok &= MergeMock(set).SavePng(folder / "merge-mock.png");
    return ok;
}

}  // namespace art
