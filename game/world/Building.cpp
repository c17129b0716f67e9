/*
 * Builds a whole house from its template fields as mesh parts, colliders and a light. The origin
 * is the foot of the front wall's middle, with the front at z = 0 and the body running back to
 * -depth. Assemble adds the body's collider, walls and roof, then the windows wall by wall in each
 * wall's own frame, with the front door among them, and last the shop front, bands and roof props.
 * The simple flag keeps walls, roof and front windows and drops most other detail. Everything at
 * the top is measured from RoofHeight.
 */
#include "game/world/Building.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "game/world/RooftopProp.h"
#include "game/world/ShopSign.h"
#include "game/world/SignWords.h"
#include "game/world/WorldFields.h"

namespace {

const bool buildingRegistered = engine::ComponentRegistry::Register<Building>("Building", [](auto& t) {
    using F = WorldFields;
    t.Custom("width", F::InRange<Building>(&Building::width, 2.0f, 200.0f))
        .Custom("depth", F::InRange<Building>(&Building::depth, 2.0f, 200.0f))
        .Custom("storeys", F::InRange<Building>(&Building::storeys, 1, 60))
        .Custom("storeyHeight", F::InRange<Building>(&Building::storeyHeight, 2.2f, 8.0f))
        .Custom("groundFloorHeight", F::InRange<Building>(&Building::groundFloorHeight, 2.5f, 10.0f))
        .Custom("bayWidth", F::InRange<Building>(&Building::bayWidth, 1.0f, 20.0f))
        .Custom("windowSize", F::InRange2<Building>(&Building::windowSize, 0.2f, 10.0f))
        .Custom("windowSides", F::Named<Building>(&Building::windowSides, "Front, FrontAndSides, All"))
        .Custom("litShare", F::InRange<Building>(&Building::litShare, 0.0f, 1.0f))
        .Field("seed", &Building::seed)
        .Field("simple", &Building::simple)
        .Field("shopFront", &Building::shopFront)
        .Custom("sign",
                [](Building& b, const nlohmann::json& j, engine::LoadContext& ctx, const std::string& field) {
                    // The text is read first and then checked against the sign list; an empty sign
                    // passes and means no board.
                    engine::FieldCodec<std::string>::Read(j, b.sign, ctx, field);
                    if (!b.sign.empty() && SignWords::Row(b.sign) < 0) {
                        ctx.Fail(field, "no sign reads '" + b.sign + "'; the signs are " + SignWords::Listed());
                    }
                })
        .Custom("signStyle", F::Named<Building>(&Building::signStyle, "Cyan, Pink, Warm"))
        .Custom("parapet", F::InRange<Building>(&Building::parapet, 0.0f, 3.0f))
        .Field("waterTank", &Building::waterTank)
        .Custom("vents", F::InRange<Building>(&Building::vents, 0, 12))
        .Field("antenna", &Building::antenna)
        .Field("facade", &Building::facade)
        .Field("trim", &Building::trim)
        .Field("roof", &Building::roof)
        .Field("windows", &Building::windows)
        .Field("windowsLit", &Building::windowsLit)
        .Field("shopWindows", &Building::shopWindows)
        .Field("door", &Building::door)
        .Field("awning", &Building::awning)
        .Field("metal", &Building::metal);
});

constexpr float kPaneProud = 0.03f;   // panes stand this far out of the wall, so they never flicker
constexpr float kParapetWall = 0.3f;  // thickness of the parapet

// Turns about the wall's own origin first, then moves: a yaw of 90 turns +z, the way out of the
// wall, to +x.
glm::mat4 Placed(const glm::vec3& at, float yawDegrees) {
    return glm::rotate(glm::translate(glm::mat4(1.0f), at), glm::radians(yawDegrees), glm::vec3(0, 1, 0));
}

}  // namespace

// One wall seen from outside: its frame (x along the wall from left to right, y up, +z out of
// the wall) and its length.
struct Building::Wall {
    glm::mat4 frame;
    float length;
};

// storeys counts the ground floor, and the parapet is not included: 5 storeys with a ground floor
// of 4 and 3 for each one above give 4 + 4 * 3 = 16.
float Building::RoofHeight() const {
    return groundFloorHeight + static_cast<float>(storeys - 1) * storeyHeight;
}

void Building::Assemble(PieceAssembly& out) const {
    // The body's box first: the building's first collider is always its body.
    const float top = RoofHeight() + parapet;
    out.Collider({0.0f, top * 0.5f, -depth * 0.5f}, {width, top, depth});
    AddWalls(out);
    AddRoof(out);
    // Front, right, back, left. The index goes into AddWindows, where 0 marks the wall with the
    // entrance or shop and each number feeds the choice of panes, so the order matters.
    const Wall walls[4] = {
        {Placed({0.0f, 0.0f, 0.0f}, 0.0f), width},
        {Placed({width * 0.5f, 0.0f, -depth * 0.5f}, 90.0f), depth},
        {Placed({0.0f, 0.0f, -depth}, 180.0f), width},
        {Placed({-width * 0.5f, 0.0f, -depth * 0.5f}, -90.0f), depth},
    };
    const bool sides = !simple && windowSides != WindowSides::Front;
    const bool back = !simple && windowSides == WindowSides::All;
    AddWindows(out, walls[0], 0);
    if (sides) {
        AddWindows(out, walls[1], 1);
        AddWindows(out, walls[3], 3);
    }
    if (back) {
        AddWindows(out, walls[2], 2);
    }
    if (shopFront && !simple) {
        AddShopFront(out);
    }
    if (!simple) {
        AddBands(out);
        AddRoofProps(out);
    }
}

void Building::AddWalls(PieceAssembly& out) const {
    MeshBuilder& walls = out.Part("Walls", facade.Get());
    walls.SetTextureScale({1.0f / bayWidth, 1.0f / storeyHeight});
    const float top = RoofHeight() + parapet;
    const float hw = width * 0.5f;
    // Sides only: the outer faces run unbroken up to the parapet's top, and AddRoof closes the box
    // lower down, at RoofHeight.
    walls.Box({-hw, 0.0f, -depth}, {hw, top, 0.0f}, MeshBuilder::kSides);
    if (parapet > 0.0f) {
        // The parapet's inner faces, seen from higher roofs and from the sniper's own.
        const float h = RoofHeight();
        const float in = kParapetWall;
        walls.Quad({-hw + in, h, -in}, {hw - in, h, -in}, {hw - in, top, -in}, {-hw + in, top, -in}, {0, 0, -1});
        walls.Quad({-hw + in, h, -depth + in}, {hw - in, h, -depth + in}, {hw - in, top, -depth + in},
                   {-hw + in, top, -depth + in}, {0, 0, 1});
        walls.Quad({-hw + in, h, -depth + in}, {-hw + in, h, -in}, {-hw + in, top, -in}, {-hw + in, top, -depth + in},
                   {1, 0, 0});
        walls.Quad({hw - in, h, -depth + in}, {hw - in, h, -in}, {hw - in, top, -in}, {hw - in, top, -depth + in},
                   {-1, 0, 0});
    }
}

void Building::AddRoof(PieceAssembly& out) const {
    const float h = RoofHeight();
    const float hw = width * 0.5f;
    // With a parapet the roof stops at its inner faces; without one it runs to the outer walls.
    const float in = parapet > 0.0f ? kParapetWall : 0.0f;
    MeshBuilder& top = out.Part("Roof", roof.Get());
    top.SetTextureScale({0.25f, 0.25f});
    top.Quad({-hw + in, h, -depth + in}, {-hw + in, h, -in}, {hw - in, h, -in}, {hw - in, h, -depth + in}, {0, 1, 0});
    if (parapet > 0.0f && !trim.None()) {
        // Coping stones along the parapet's top, standing out a little on both sides.
        MeshBuilder& cap = out.Part("Trim", trim.Get());
        const float y0 = h + parapet;
        const float y1 = y0 + 0.08f;
        const float o = 0.05f;
        cap.Box({-hw - o, y0, -in - o}, {hw + o, y1, o}, MeshBuilder::kAllButBottom);
        cap.Box({-hw - o, y0, -depth - o}, {hw + o, y1, -depth + in + o}, MeshBuilder::kAllButBottom);
        // The side stones run between the front and back ones, whose overhang covers their ends,
        // so they need no front or back face.
        cap.Box({-hw - o, y0, -depth + in}, {-hw + in + o, y1, -in}, MeshBuilder::kTop | MeshBuilder::kLeft | MeshBuilder::kRight);
        cap.Box({hw - in - o, y0, -depth + in}, {hw + o, y1, -in}, MeshBuilder::kTop | MeshBuilder::kLeft | MeshBuilder::kRight);
    }
}

void Building::AddWindows(PieceAssembly& out, const Wall& wall, int wallIndex) const {
    // The entrance is placed from the loop below, so with neither window material the front has no
    // door either.
    if (windows.None() && windowsLit.None()) {
        return;
    }
    // The count is rounded and the bay stretched to fit: a wall of 10 with bayWidth 3 gets 3 bays
    // of about 3.33.
    const int bays = std::max(1, static_cast<int>(std::lround(wall.length / bayWidth)));
    const float bay = wall.length / static_cast<float>(bays);
    // Keeps at least 0.4 of wall between neighbours; a bay of 0.5 or less leaves no window worth
    // drawing, and the wall stays plain.
    const float w = std::min(windowSize.x, bay - 0.4f);
    if (w <= 0.1f) {
        return;
    }
    // The ground floor has windows of its own unless a shop front takes the front wall.
    const bool shopHere = wallIndex == 0 && shopFront && !simple;
    const int firstStorey = shopHere ? 1 : 0;
    // With an even count this is the bay right of the middle: 4 bays give index 2. Behind a shop
    // front the loop starts at storey 1 and so never reaches it.
    const int entranceBay = bays / 2;
    for (int storey = firstStorey; storey < storeys; ++storey) {
        const float base = storey == 0 ? 0.0f : groundFloorHeight + static_cast<float>(storey - 1) * storeyHeight;
        const float room = storey == 0 ? groundFloorHeight : storeyHeight;
        // Leaves at least 0.9 of each storey as wall, so the ground floor's minimum sill of 0.9
        // cannot push a window through its ceiling.
        const float h = std::min(windowSize.y, room - 0.9f);
        if (h <= 0.1f) {
            continue;
        }
        // Above the ground floor 55 percent of the spare height goes below the window: a storey of
        // 3 with a window of 1.5 has its sill 0.825 above the floor.
        const float sill = base + (storey == 0 ? std::max(0.9f, (room - h) * 0.5f) : (room - h) * 0.55f);
        for (int b = 0; b < bays; ++b) {
            const float x = -wall.length * 0.5f + bay * (static_cast<float>(b) + 0.5f);
            if (storey == 0 && wallIndex == 0 && b == entranceBay) {
                AddEntrance(out, x);
                continue;
            }
            // A number of its own for each window: within the field limits storeys stay below 97
            // and bays below 1013. Wall 1, storey 2, bay 3 gives 99 * 1013 + 3 = 100290, whatever
            // is built before it.
            const std::uint32_t salt = static_cast<std::uint32_t>((wallIndex * 97 + storey) * 1013 + b);
            // With only one of the two materials set, every pane uses that one; litShare counts
            // only when both are present.
            const bool lit = !windowsLit.None() && (windows.None() || VarietyUnit(salt) < litShare);
            // Panes take one quarter of the window pictures, so neighbours differ.
            const std::uint32_t look = Variety(salt * 7u + 3u) % 4u;
            const glm::vec2 uv0(static_cast<float>(look % 2u) * 0.5f, static_cast<float>(look / 2u) * 0.5f);
            MeshBuilder& panes = out.Part(lit ? "WindowsLit" : "Windows", lit ? windowsLit.Get() : windows.Get());
            panes.SetFrame(wall.frame);
            panes.Panel({x - w * 0.5f, sill}, {x + w * 0.5f, sill + h}, kPaneProud, uv0, uv0 + glm::vec2(0.5f));
            if (!simple && !trim.None()) {
                // A stone sill below and a lintel above: the window reads as set in the wall.
                MeshBuilder& frame = out.Part("Trim", trim.Get());
                frame.SetFrame(wall.frame);
                frame.Box({x - w * 0.5f - 0.1f, sill - 0.1f, 0.0f}, {x + w * 0.5f + 0.1f, sill, 0.12f},
                          MeshBuilder::kTop | MeshBuilder::kFront | MeshBuilder::kLeft | MeshBuilder::kRight);
                frame.Box({x - w * 0.5f - 0.06f, sill + h, 0.0f}, {x + w * 0.5f + 0.06f, sill + h + 0.14f, 0.07f},
                          MeshBuilder::kFront | MeshBuilder::kBottom | MeshBuilder::kTop);
            }
        }
    }
}

void Building::AddEntrance(PieceAssembly& out, float x) const {
    if (door.None()) {
        return;
    }
    MeshBuilder& leaf = out.Part("Entrance", door.Get());
    // No frame is set here, since the front wall's frame is the identity: x and y are already the
    // building's own.
    leaf.Panel({x - 0.65f, 0.0f}, {x + 0.65f, 2.3f}, kPaneProud, {0, 0}, {1, 1});
    if (!trim.None()) {
        MeshBuilder& hood = out.Part("Trim", trim.Get());
        hood.Box({x - 0.9f, 2.4f, 0.0f}, {x + 0.9f, 2.55f, 0.45f}, MeshBuilder::kAll);
    }
}

void Building::AddShopFront(PieceAssembly& out) const {
    const float gf = groundFloorHeight;
    const float hw = width * 0.5f;
    const float left = -hw + 0.45f;
    const float right = hw - 0.45f;
    // Leaves 1 above the glass, where the awning starts at gf - 0.72 and the sign is placed at gf
    // - 0.4.
    const float glassTop = gf - 1.0f;
    if (right - left > 0.8f && !shopWindows.None()) {
        // A front of 12 leaves 11.1 between the 0.45 margins, so 4 panes of 2.775, and pane 2 is
        // the door.
        const int panes = std::max(1, static_cast<int>(std::lround((right - left) / 2.6f)));
        const float paneWidth = (right - left) / static_cast<float>(panes);
        const int doorPane = panes / 2;
        MeshBuilder& glass = out.Part("ShopWindows", shopWindows.Get());
        for (int i = 0; i < panes; ++i) {
            // 0.07 off each side of the pane leaves 0.14 of wall between two panes.
            const float x0 = left + paneWidth * static_cast<float>(i) + 0.07f;
            const float x1 = x0 + paneWidth - 0.14f;
            // The door pane reaches the ground; the others stand on a low riser.
            const float y0 = i == doorPane && panes > 1 ? 0.02f : 0.45f;
            glass.Panel({x0, y0}, {x1, glassTop}, kPaneProud, {0, 0}, {1, 1});
        }
        // The shop's light on the pavement in front, while its windows glow at night.
        out.AddLight({"ShopLight", {0.0f, glassTop - 0.6f, 1.6f}, {1.0f, 0.78f, 0.5f, 1.0f}, 0.9f,
                      std::min(8.0f, 3.0f + width * 0.4f), shopWindows.Get()});
    }
    if (!awning.None()) {
        // A sloping canvas over the shop windows with a hanging valance and closed ends.
        MeshBuilder& canvas = out.Part("Awning", awning.Get());
        const float y0 = gf - 0.72f;
        const float drop = 0.5f;
        const float reach = 1.3f;
        const float x0 = left - 0.1f;
        const float x1 = right + 0.1f;
        // At right angles to the canvas, which falls by drop over reach: (0, 1.3, 0.5) against (0,
        // -0.5, 1.3) gives -0.65 + 0.65 = 0.
        const glm::vec3 slope = glm::normalize(glm::vec3(0.0f, reach, drop));
        canvas.Quad({x0, y0, 0.0f}, {x1, y0, 0.0f}, {x1, y0 - drop, reach}, {x0, y0 - drop, reach}, slope);
        canvas.Quad({x0, y0 - drop - 0.25f, reach}, {x1, y0 - drop - 0.25f, reach}, {x1, y0 - drop, reach},
                    {x0, y0 - drop, reach}, {0, 0, 1});
        // The valance again with the opposite normal, so that it faces the wall as well as the
        // street.
        canvas.Quad({x0, y0 - drop - 0.25f, reach}, {x1, y0 - drop - 0.25f, reach}, {x1, y0 - drop, reach},
                    {x0, y0 - drop, reach}, {0, 0, -1});
        canvas.Triangle({x0, y0, 0.0f}, {x0, y0 - drop, reach}, {x0, y0 - drop - 0.25f, reach}, {-1, 0, 0});
        canvas.Triangle({x1, y0, 0.0f}, {x1, y0 - drop, reach}, {x1, y0 - drop - 0.25f, reach}, {1, 0, 0});
        out.Collider({0.0f, y0 - drop * 0.5f - 0.1f, reach * 0.5f}, {x1 - x0, drop + 0.25f, reach});
    }
    if (!sign.empty()) {
        // Three fifths of the front but at least 3, and in any case 0.6 short of each edge: width
        // 10 gives 6, width 4 gives 2.8.
        const float signWidth = std::min(width - 1.2f, std::max(3.0f, width * 0.6f));
        const float signHeight = 0.55f;
        const glm::mat4 at = glm::translate(glm::mat4(1.0f), {0.0f, gf - 0.4f, 0.0f});
        ShopSign::AddBoard(out, at, {signWidth, signHeight}, 0.12f, sign, signStyle, metal, false);
    }
}

void Building::AddBands(PieceAssembly& out) const {
    if (trim.None()) {
        return;
    }
    MeshBuilder& band = out.Part("Trim", trim.Get());
    const float hw = width * 0.5f;
    const float o = 0.1f;
    auto ring = [&](float y0, float y1, float proud) {
        // One box larger than the footprint by proud on every side makes the band on all four
        // walls at once.
        band.Box({-hw - proud, y0, -depth - proud}, {hw + proud, y1, proud},
                 MeshBuilder::kSides | MeshBuilder::kTop | MeshBuilder::kBottom);
    };
    if (storeys > 1) {
        ring(groundFloorHeight, groundFloorHeight + 0.2f, o);  // the string course over the shops
    }
    if (parapet <= 0.0f) {
        ring(RoofHeight() - 0.35f, RoofHeight(), 0.2f);  // a cornice where there is no parapet
    }
}

void Building::AddRoofProps(PieceAssembly& out) const {
    const float h = RoofHeight();
    const float margin = 1.2f;
    const float spanX = width - 2.0f * margin;
    const float spanZ = depth - 2.0f * margin;
    // A roof of 2.9 or less in either direction has too little room inside the margins and stays
    // empty.
    if (spanX <= 0.5f || spanZ <= 0.5f) {
        return;
    }
    // v = 0 is the back margin. With depth 10 the span is 7.6, and a backHalf of 0.5 keeps z
    // between -8.8 and -5.
    auto spot = [&](std::uint32_t salt, float backHalf) {
        const float u = VarietyUnit(salt);
        // Each spot uses two salts, 17 apart; vents step by 31, so no two vents share a salt.
        const float v = VarietyUnit(salt + 17u);
        // backHalf keeps big props towards the back of the roof, away from the street.
        return glm::vec3(-width * 0.5f + margin + u * spanX, h, -depth + margin + v * spanZ * backHalf);
    };
    if (waterTank) {
        RooftopProp::AddShape(out, RooftopProp::Kind::WaterTank, spot(101u, 0.5f), metal, trim, true);
    }
    for (int i = 0; i < vents; ++i) {
        const RooftopProp::Kind kind = i % 2 == 0 ? RooftopProp::Kind::AcUnit : RooftopProp::Kind::Vent;
        RooftopProp::AddShape(out, kind, spot(211u + static_cast<std::uint32_t>(i) * 31u, 1.0f), metal, trim, true);
    }
    if (antenna) {
        RooftopProp::AddShape(out, RooftopProp::Kind::Antenna, spot(307u, 0.6f), metal, trim, false);
    }
}
