/*
 * Turns a warehouse's template fields into meshes, lamps and collision boxes. The registration at
 * the top reads and checks the fields; Assemble then works out the gates once and passes that one
 * list to the steps that cut, fill or avoid the openings. All steps share one space, with the
 * front wall at z = 0, the hall at negative z and the dock at positive z. An empty material slot
 * leaves its meshes out, while the collision boxes depend on the sizes alone. Several distances
 * are repeated between the drawing steps and AddColliders, so they have to change together.
 */
#include "game/world/Warehouse.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "game/world/Cladding.h"
#include "game/world/ShopSign.h"
#include "game/world/SignWords.h"
#include "game/world/WorldFields.h"

namespace {

// Registration happens as a side effect of initialising this constant, so it needs no call from
// elsewhere. The name given here is the same one that TypeName returns.
const bool warehouseRegistered = engine::ComponentRegistry::Register<Warehouse>("Warehouse", [](auto& t) {
    using F = WorldFields;
    // The lower limits keep later divisions sound: a width of at least 4 keeps the half width in
    // GableTop and AddRoof above zero, and a ribPitch of at least 0.2 keeps 1 / ribPitch finite.
    // InRange includes both ends and also rejects a value that is not a number, since its test is
    // negated.
    t.Custom("width", F::InRange<Warehouse>(&Warehouse::width, 4.0f, 200.0f))
        .Custom("depth", F::InRange<Warehouse>(&Warehouse::depth, 4.0f, 200.0f))
        .Custom("wallHeight", F::InRange<Warehouse>(&Warehouse::wallHeight, 3.0f, 30.0f))
        .Custom("roofRise", F::InRange<Warehouse>(&Warehouse::roofRise, 0.0f, 15.0f))
        .Custom("gates", F::InRange<Warehouse>(&Warehouse::gates, 0, 16))
        .Custom("gateWidth", F::InRange<Warehouse>(&Warehouse::gateWidth, 1.0f, 20.0f))
        .Custom("gateHeight", F::InRange<Warehouse>(&Warehouse::gateHeight, 1.8f, 20.0f))
        .Custom("gateOpen", F::InRange<Warehouse>(&Warehouse::gateOpen, 0.0f, 1.0f))
        .Custom("closedGates",
                [](Warehouse& w, const nlohmann::json& j, engine::LoadContext& ctx, const std::string& field) {
                    engine::FieldCodec<std::vector<int>>::Read(j, w.closedGates, ctx, field);
                    // Gate numbers are held to the limit of the "gates" field (16), not to this
                    // warehouse's own count. With 3 gates a listed 7 passes and simply matches no
                    // gate in Gates().
                    for (const int gate : w.closedGates) {
                        if (gate < 0 || gate >= 16) {
                            ctx.Fail(field, "expected gate numbers from 0 to 15");
                        }
                    }
                })
        .Custom("dockHeight", F::InRange<Warehouse>(&Warehouse::dockHeight, 0.0f, 3.0f))
        .Custom("dockDepth", F::InRange<Warehouse>(&Warehouse::dockDepth, 0.5f, 20.0f))
        .Custom("ramp", F::Named<Warehouse>(&Warehouse::ramp, "None, Left, Right, Both"))
        .Custom("ribPitch", F::InRange<Warehouse>(&Warehouse::ribPitch, 0.2f, 3.0f))
        .Field("racks", &Warehouse::racks)
        .Custom("sign",
                [](Warehouse& w, const nlohmann::json& j, engine::LoadContext& ctx, const std::string& field) {
                    engine::FieldCodec<std::string>::Read(j, w.sign, ctx, field);
                    // An empty text skips the lookup, because it means no sign; AddSign returns
                    // early on it.
                    if (!w.sign.empty() && SignWords::Row(w.sign) < 0) {
                        ctx.Fail(field, "no sign reads '" + w.sign + "'; the signs are " + SignWords::Listed());
                    }
                })
        .Custom("signStyle", F::Named<Warehouse>(&Warehouse::signStyle, "Cyan, Pink, Warm"))
        .Custom("lampRange", F::InRange<Warehouse>(&Warehouse::lampRange, 0.0f, 50.0f))
        .Custom("bayLines", F::InRange<Warehouse>(&Warehouse::bayLines, 0.0f, 40.0f))
        .Field("seed", &Warehouse::seed)
        .Field("cladding", &Warehouse::cladding)
        .Field("plinth", &Warehouse::plinth)
        .Field("trim", &Warehouse::trim)
        .Field("roof", &Warehouse::roof)
        .Field("door", &Warehouse::door)
        .Field("interior", &Warehouse::interior)
        .Field("floor", &Warehouse::floor)
        .Field("dock", &Warehouse::dock)
        .Field("edge", &Warehouse::edge)
        .Field("bumpers", &Warehouse::bumpers)
        .Field("rackPaint", &Warehouse::rackPaint)
        .Field("goods", &Warehouse::goods)
        .Field("glow", &Warehouse::glow)
        .Field("metal", &Warehouse::metal)
        .Field("lines", &Warehouse::lines);
});

constexpr float kWall = 0.25f;       // thickness of the walls (the gates' reveals)
constexpr float kPlinth = 1.0f;      // height of the concrete plinth round the sides and back
constexpr float kEaves = 0.35f;      // the roof's overhang at the eaves
constexpr float kVerge = 0.3f;       // the roof's overhang at the front and the back
constexpr float kRampSlope = 0.18f;  // rise per metre of a ramp

// The turn applies first and the shift second, so a wall drawn round its own origin turns on the
// spot and then moves to its place. A yaw of 90 degrees takes the wall's local +z to the world's
// +x.
glm::mat4 PlacedWall(const glm::vec3& at, float yawDegrees) {
    return glm::rotate(glm::translate(glm::mat4(1.0f), at), glm::radians(yawDegrees), glm::vec3(0, 1, 0));
}

// A frame from its axes and origin.
glm::mat4 Axes(const glm::vec3& x, const glm::vec3& y, const glm::vec3& z, const glm::vec3& origin) {
    // glm stores matrices by column, so m[0] to m[2] are the axes and m[3] is the origin. The axes
    // should be perpendicular unit vectors, or whatever is drawn in the frame comes out skewed or
    // scaled.
    glm::mat4 m(1.0f);
    m[0] = glm::vec4(x, 0.0f);
    m[1] = glm::vec4(y, 0.0f);
    m[2] = glm::vec4(z, 0.0f);
    m[3] = glm::vec4(origin, 1.0f);
    return m;
}

}  // namespace

// WorldFields::Named finds this overload through the type of its argument, so it has to stay
// outside the unnamed namespace. Names match exactly, case included, and an unknown one returns
// false with "out" untouched. A new ramp kind also has to go into the list of choices given at
// registration, which is the text of the error message.
bool EnumFromName(const std::string& name, Warehouse::Ramp& out) {
    if (name == "None") {
        out = Warehouse::Ramp::None;
    } else if (name == "Left") {
        out = Warehouse::Ramp::Left;
    } else if (name == "Right") {
        out = Warehouse::Ramp::Right;
    } else if (name == "Both") {
        out = Warehouse::Ramp::Both;
    } else {
        return false;
    }
    return true;
}

// Falls in a straight line from the ridge at x = 0 to the eaves at half the width, and stays at
// the eaves beyond that. With the defaults, x = 6 gives 7.5 + 1.6 * (1 - 6 / 12) = 8.3.
float Warehouse::GableTop(float x) const {
    const float hw = width * 0.5f;
    return wallHeight + roofRise * std::max(0.0f, 1.0f - std::abs(x) / hw);
}

// Horizontal run, not the length along the slope: a dock 1.2 high gives 1.2 / 0.18, about 6.67 m
// beyond the dock's end.
float Warehouse::RampLength() const { return dockHeight / kRampSlope; }

std::vector<Warehouse::Gate> Warehouse::Gates() const {
    std::vector<Gate> out;
    if (gates <= 0) {
        return out;
    }
    const float share = width / static_cast<float>(gates);
    // Capping the width at the share less 1 m leaves at least 1 m of wall between neighbours and
    // half a metre at each corner. The height cap below keeps 0.8 m of wall between a gate's head
    // and the eaves.
    const float w = std::min(gateWidth, share - 1.0f);
    const float h = std::min(gateHeight, wallHeight - dockHeight - 0.8f);
    // All gates have the same size, so either all fit or none is built. Sixteen gates on a 24 m
    // front have shares of 1.5 m and would be 0.5 m wide, so the list comes back empty and the
    // front is closed.
    if (w < 0.8f || h < 1.0f) {
        return out;
    }
    for (int i = 0; i < gates; ++i) {
        const float centre = -width * 0.5f + share * (static_cast<float>(i) + 0.5f);
        Gate g;
        g.x0 = centre - w * 0.5f;
        g.x1 = centre + w * 0.5f;
        g.bottom = dockHeight;
        g.top = dockHeight + h;
        // A gate listed as closed ignores gateOpen. Otherwise the door's foot rises with it: 0.85
        // of a 4.4 m opening above a floor at 1.2 puts the foot at 4.94, leaving 0.66 m of door
        // hanging.
        const bool shut = std::find(closedGates.begin(), closedGates.end(), i) != closedGates.end();
        g.doorFoot = shut ? g.bottom : g.bottom + h * gateOpen;
        out.push_back(g);
    }
    return out;
}

// Gates() runs once here, so walls, doors, dock and colliders all agree on the same openings. A
// dock height of 0 leaves out the whole dock step, and AddGate tests the same height for the
// fittings that belong to a dock.
void Warehouse::Assemble(PieceAssembly& out) const {
    const std::vector<Gate> gateList = Gates();
    AddColliders(out, gateList);
    AddWalls(out, gateList);
    AddRoof(out);
    for (size_t i = 0; i < gateList.size(); ++i) {
        AddGate(out, gateList[i], static_cast<int>(i));
    }
    AddHall(out);
    if (dockHeight > 0.0f) {
        AddDock(out, gateList);
    }
    AddSign(out, gateList);
    AddBays(out, gateList);
}

// Without cladding this returns before the plinth, corner flashings and verge boards, so those go
// with it.
void Warehouse::AddWalls(PieceAssembly& out, const std::vector<Gate>& gateList) const {
    if (cladding.None()) {
        return;
    }
    const float hw = width * 0.5f;
    const Cladding::Ribs ribs{ribPitch, ribPitch * 0.4f, 0.05f};
    // Half the gap between two ribs, measured from the -x corner: a pitch of 0.6 has ribs 0.24
    // wide, so the offset is 0.18. All front pieces get this one value instead of one of their
    // own, which ties their ribs to a common grid across the gates.
    const float grid = -hw + (ribPitch - ribs.width) * 0.5f;
    MeshBuilder& skin = out.Part("Cladding", cladding.Get());
    skin.SetTextureScale({1.0f / ribPitch, 0.25f});
    // The front, in pieces round the gates; split at the ridge so the top follows the gable.
    auto front = [&](float a, float b, float y0) {
        // A piece's top is a straight line between its two ends, so one that crosses the middle
        // would cut off the peak. Over the default middle gate (-2.1 to 2.1) both ends are at
        // 8.82, and without the split the top would run flat there instead of rising to 9.1.
        if (a < 0.0f && b > 0.0f) {
            Cladding::Upright(skin, a, 0.0f, y0, GableTop(a), GableTop(0.0f), ribs, grid);
            Cladding::Upright(skin, 0.0f, b, y0, GableTop(0.0f), GableTop(b), ribs, grid);
        } else {
            Cladding::Upright(skin, a, b, y0, GableTop(a), GableTop(b), ribs, grid);
        }
    };
    // With a dock the steel starts at the dock's top, since the slab stands against the wall below
    // it; without one it starts on top of the plinth.
    const float base = dockHeight > 0.0f ? dockHeight : kPlinth;
    // Walks from the -x corner to the +x corner, with x holding the right side of the last gate
    // passed. Each gate adds the wall before it and the piece above its head, and the call after
    // the loop closes the rest. With no gates that last call builds the whole front.
    float x = -hw;
    for (const Gate& g : gateList) {
        front(x, g.x0, base);
        front(g.x0, g.x1, g.top);
        x = g.x1;
    }
    front(x, hw, base);
    // The sides over the plinth, and a plain back (rarely seen).
    const Cladding::Ribs sideRibs{ribPitch, ribPitch * 0.4f, 0.05f};
    for (const float side : {1.0f, -1.0f}) {
        // The frame's origin lies halfway along the side wall, so local x runs from -depth / 2 to
        // depth / 2. The sign of the yaw turns the face outward on both sides.
        skin.SetFrame(PlacedWall({hw * side, 0.0f, -depth * 0.5f}, 90.0f * side));
        Cladding::Upright(skin, -depth * 0.5f, depth * 0.5f, kPlinth, wallHeight, wallHeight, sideRibs,
                          -depth * 0.5f + (ribPitch - sideRibs.width) * 0.5f);
    }
    skin.SetFrame(PlacedWall({0.0f, 0.0f, -depth}, 180.0f));
    const Cladding::Ribs plain{ribPitch, 0.0f, 0.0f};
    // Two halves that meet at the ridge, for the same reason as on the front. The half turn
    // mirrors x, but the gable is symmetrical, so the heights need no swapping.
    Cladding::Upright(skin, -hw, 0.0f, kPlinth, wallHeight, wallHeight + roofRise, plain, 0.0f);
    Cladding::Upright(skin, 0.0f, hw, kPlinth, wallHeight + roofRise, wallHeight, plain, 0.0f);
    if (!plinth.None()) {
        // A concrete plinth round the sides and the back, standing a little proud of the steel.
        MeshBuilder& foot = out.Part("Plinth", plinth.Get());
        foot.Box({-hw - 0.05f, 0.0f, -depth - 0.05f}, {hw + 0.05f, kPlinth, 0.0f},
                 MeshBuilder::kLeft | MeshBuilder::kRight | MeshBuilder::kBack | MeshBuilder::kTop);
        if (dockHeight <= 0.0f) {
            foot.Box({-hw - 0.05f, 0.0f, 0.0f}, {hw + 0.05f, kPlinth, 0.05f}, MeshBuilder::kFront | MeshBuilder::kTop);
        }
    }
    if (!trim.None()) {
        // Corner flashings, and a verge board under the roof's edge along the gable.
        MeshBuilder& flash = out.Part("Trim", trim.Get());
        for (const float cx : {-hw, hw}) {
            for (const float cz : {0.0f, -depth}) {
                flash.Box({cx - 0.1f, kPlinth, cz - 0.1f}, {cx + 0.1f, wallHeight, cz + 0.1f}, MeshBuilder::kSides);
            }
        }
        const float h = 0.3f;
        for (const float side : {-1.0f, 1.0f}) {
            const float xe = (hw + kEaves) * side;
            // The roof's slope carried on past the wall: 0.35 * 1.6 / 12 puts the eaves' edge
            // about 0.05 below wallHeight. AddRoof gets the same height for its gutters, so a
            // change to the overhang or slope must reach both.
            const float ye = wallHeight - kEaves * roofRise / hw;
            const float yr = wallHeight + roofRise;
            flash.Quad({0.0f, yr - h, kVerge}, {xe, ye - h, kVerge}, {xe, ye, kVerge}, {0.0f, yr, kVerge}, {0, 0, 1});
        }
    }
}

// Builds two flat sheets that meet at the ridge, each drawn upright in its own tilted frame and
// hanging down from y = 0.
void Warehouse::AddRoof(PieceAssembly& out) const {
    if (roof.None()) {
        return;
    }
    const float hw = width * 0.5f;
    const float s = roofRise / hw;  // the slope
    const float ridge = wallHeight + roofRise;
    // Length of the sheet along the slope, overhang included. The default half width of 12 plus
    // 0.35 gives 12.35 m across and about 12.46 m along the sheet.
    const float run = (hw + kEaves) * std::sqrt(1.0f + s * s);
    const float length = depth + 2.0f * kVerge;
    const Cladding::Ribs ribs{ribPitch * 1.5f, ribPitch * 0.5f, 0.06f};
    MeshBuilder& sheet = out.Part("Roof", roof.Get());
    sheet.SetTextureScale({1.0f / ribPitch, 0.25f});
    for (const float side : {-1.0f, 1.0f}) {
        // In the sheet's frame: x along the building, y up the slope to the ridge at y = 0.
        const glm::vec3 up = glm::normalize(glm::vec3(-side, s, 0.0f));
        // The direction along the building flips with the side so that the cross product below
        // points up and outward for both sheets; with a fixed direction one of them would face
        // down into the building.
        const glm::vec3 along(0.0f, 0.0f, -side);
        const glm::vec3 normal = glm::cross(along, up);
        sheet.SetFrame(Axes(along, up, normal, {0.0f, ridge, 0.0f}));
        // Because the sheet's x runs towards +z on one side and towards -z on the other, its start
        // differs. Either way the sheet covers z from kVerge in front to -depth - kVerge behind.
        const float x0 = side < 0.0f ? -kVerge - depth : -kVerge;
        Cladding::Upright(sheet, x0, x0 + length, -run, 0.0f, 0.0f, ribs, x0 + ribs.pitch * 0.25f);
        // The edge of the sheet at the eaves and at both gables, seen end on.
        sheet.Quad({x0, -run, 0.0f}, {x0 + length, -run, 0.0f}, {x0 + length, -run, -0.12f}, {x0, -run, -0.12f},
                   {0, -1, 0});
    }
    sheet.SetFrame(glm::mat4(1.0f));
    if (!metal.None()) {
        // A ridge cap along the top, and gutters along the eaves.
        MeshBuilder& fittings = out.Part("RoofFittings", metal.Get());
        fittings.Box({-0.22f, ridge - 0.05f, -depth - kVerge}, {0.22f, ridge + 0.1f, kVerge}, MeshBuilder::kAllButBottom);
        for (const float side : {-1.0f, 1.0f}) {
            const float x = (hw + kEaves) * side;
            const float y = wallHeight - kEaves * s;
            fittings.Box({x - 0.1f, y - 0.22f, -depth - kVerge}, {x + 0.1f, y - 0.02f, kVerge}, MeshBuilder::kAll);
        }
    }
}

// Everything is placed from the Gate's own edges, in the front wall's coordinates. Each material
// slot is tested by itself, so a missing one drops only its own fittings.
void Warehouse::AddGate(PieceAssembly& out, const Gate& g, int index) const {
    const float cx = (g.x0 + g.x1) * 0.5f;
    if (!interior.None()) {
        // The reveals: the wall's thickness inside the opening.
        MeshBuilder& reveal = out.Part("Interior", interior.Get());
        reveal.Quad({g.x0, g.bottom, 0.0f}, {g.x0, g.bottom, -kWall}, {g.x0, g.top, -kWall}, {g.x0, g.top, 0.0f}, {1, 0, 0});
        reveal.Quad({g.x1, g.bottom, 0.0f}, {g.x1, g.bottom, -kWall}, {g.x1, g.top, -kWall}, {g.x1, g.top, 0.0f}, {-1, 0, 0});
        reveal.Quad({g.x0, g.top, 0.0f}, {g.x1, g.top, 0.0f}, {g.x1, g.top, -kWall}, {g.x0, g.top, -kWall}, {0, -1, 0});
    }
    if (!trim.None()) {
        // A steel frame round the opening, the door's guide rails and the roll's housing.
        MeshBuilder& frame = out.Part("Trim", trim.Get());
        const float f = 0.16f;
        frame.Box({g.x0 - f, g.bottom, 0.0f}, {g.x0, g.top + f, 0.1f}, MeshBuilder::kSides | MeshBuilder::kTop);
        frame.Box({g.x1, g.bottom, 0.0f}, {g.x1 + f, g.top + f, 0.1f}, MeshBuilder::kSides | MeshBuilder::kTop);
        frame.Box({g.x0, g.top, 0.0f}, {g.x1, g.top + f, 0.1f}, MeshBuilder::kFront | MeshBuilder::kBottom | MeshBuilder::kTop);
        // The rails reach from z = -0.24 to -0.12, on both sides of the door's plane at -0.2, and
        // so cover the ends of the slats.
        for (const float x : {g.x0, g.x1 - 0.08f}) {
            frame.Box({x, g.bottom, -0.24f}, {x + 0.08f, g.top, -0.12f}, MeshBuilder::kSides);
        }
        frame.Box({g.x0 - 0.12f, g.top + 0.22f, 0.0f}, {g.x1 + 0.12f, g.top + 0.72f, 0.48f}, MeshBuilder::kAll);
        // A bar along the door's lower edge. Its top is at doorFoot + 0.1, exactly where the slats
        // below begin, so the two meet without a gap.
        if (g.doorFoot < g.top) {
            frame.Box({g.x0, g.doorFoot - 0.02f, -0.2f}, {g.x1, g.doorFoot + 0.1f, -0.08f}, MeshBuilder::kAll);
        }
    }
    // AddColliders uses the same 0.05 margin, so a door is drawn and blocks under the same
    // condition.
    if (!door.None() && g.doorFoot < g.top - 0.05f) {
        // The rolled-down part of the door, just inside the opening.
        MeshBuilder& slats = out.Part("Door", door.Get());
        slats.SetFrame(glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, -0.2f}));
        slats.SetTextureScale({0.5f, 0.5f});
        Cladding::Slats(slats, g.x0 + 0.02f, g.x1 - 0.02f, g.doorFoot + 0.1f, g.top, 0.22f, 0.035f);
        slats.SetFrame(glm::mat4(1.0f));
    }
    if (dockHeight > 0.0f) {
        // The plate is set in 0.35 m from each side of the gate, and AddDock leaves its gap in the
        // yellow edge at the same inset. Change both together, or the paint will run under the
        // plate or stop short of it.
        if (!metal.None()) {
            // The dock leveller: a steel plate from the gate to the dock's edge.
            out.Part("Leveller", metal.Get())
                .Box({g.x0 + 0.35f, g.bottom, 0.0f}, {g.x1 - 0.35f, g.bottom + 0.025f, dockDepth + 0.02f},
                     MeshBuilder::kTop | MeshBuilder::kFront | MeshBuilder::kSides);
        }
        if (!bumpers.None()) {
            MeshBuilder& rubber = out.Part("Bumpers", bumpers.Get());
            // Set 0.3 m in from the gate's sides and fixed to the dock's face. On a dock 1.2 high
            // they reach from 0.45 to 1.08 above the yard.
            for (const float x : {g.x0 + 0.3f, g.x1 - 0.3f}) {
                rubber.Box({x - 0.16f, dockHeight - 0.75f, dockDepth}, {x + 0.16f, dockHeight - 0.12f, dockDepth + 0.14f},
                           MeshBuilder::kAllButBottom);
            }
        }
        if (!edge.None()) {
            // Yellow posts guarding the frame.
            MeshBuilder& posts = out.Part("Edge", edge.Get());
            // The posts stand 0.45 m outside the opening, clear of the 0.16 m frame, with their
            // feet on the dock's top.
            for (const float x : {g.x0 - 0.45f, g.x1 + 0.45f}) {
                posts.Prism({x, 0.0f, 0.45f}, 0.11f, g.bottom, g.bottom + 1.05f, 8, true);
            }
        }
    }
    // The lamp's body, its glass and its light come as one: a zero range or either slot empty
    // leaves out all three.
    if (lampRange > 0.0f && !glow.None() && !metal.None()) {
        // A wall lamp over the gate, its glass facing down onto the dock.
        const float y = g.top + 1.25f;
        out.Part("Lamps", metal.Get()).Box({cx - 0.28f, y, 0.0f}, {cx + 0.28f, y + 0.22f, 0.42f}, MeshBuilder::kAll);
        out.Part("Glow", glow.Get()).Box({cx - 0.22f, y - 0.06f, 0.04f}, {cx + 0.22f, y, 0.38f},
                                         MeshBuilder::kBottom | MeshBuilder::kSides);
        // The light sits 0.4 m below the lamp and 1.4 m out from the wall, over the dock instead
        // of inside the lamp's body. Names count from 1, so gate 0 gets "DockLight1".
        out.AddLight({"DockLight" + std::to_string(index + 1), {cx, y - 0.4f, 1.4f}, {1.0f, 0.86f, 0.62f, 1.0f}, 1.2f,
                      lampRange, glow.Get()});
    }
}

// Draws the hall as a plain box set in by the wall's thickness, with a flat ceiling 0.1 below the
// eaves, so the space under the gable stays out of view.
void Warehouse::AddHall(PieceAssembly& out) const {
    const float hw = width * 0.5f - kWall;
    const float back = -depth + kWall;
    const float y0 = dockHeight;
    const float y1 = wallHeight - 0.1f;
    if (!floor.None()) {
        out.Part("Floor", floor.Get()).Quad({-hw, y0, back}, {hw, y0, back}, {hw, y0, -kWall}, {-hw, y0, -kWall}, {0, 1, 0});
    }
    if (!interior.None()) {
        // The hall's inner faces, in a dim material: the light inside is poor whatever the sun.
        MeshBuilder& inside = out.Part("Interior", interior.Get());
        inside.Quad({-hw, y0, back}, {hw, y0, back}, {hw, y1, back}, {-hw, y1, back}, {0, 0, 1});
        inside.Quad({-hw, y0, back}, {-hw, y0, -kWall}, {-hw, y1, -kWall}, {-hw, y1, back}, {1, 0, 0});
        inside.Quad({hw, y0, back}, {hw, y0, -kWall}, {hw, y1, -kWall}, {hw, y1, back}, {-1, 0, 0});
        inside.Quad({-hw, y1, back}, {hw, y1, back}, {hw, y1, -kWall}, {-hw, y1, -kWall}, {0, -1, 0});
        inside.Quad({-hw, y0, -kWall}, {hw, y0, -kWall}, {hw, y1, -kWall}, {-hw, y1, -kWall}, {0, 0, -1});
    }
    if (!racks || rackPaint.None()) {
        return;
    }
    // Two rows of pallet racks across the hall, with goods on their shelves.
    const float rackTop = std::min(y1 - 0.6f, y0 + 4.2f);
    const float bay = 2.7f;
    // Only whole bays are built, after keeping 3 m of the hall's width free. The default hall is
    // 23.5 m wide, so 20.5 / 2.7 gives 7 bays, centred from x = -9.45 to 9.45.
    const int bays = static_cast<int>((2.0f * hw - 3.0f) / bay);
    if (bays < 1 || rackTop - y0 < 1.5f) {
        return;
    }
    MeshBuilder& steel = out.Part("Racks", rackPaint.Get());
    MeshBuilder* boxes = goods.None() ? nullptr : &out.Part("Goods", goods.Get());
    const float x0 = -bays * bay * 0.5f;
    int row = 0;
    for (const float zc : {-depth * 0.4f, -depth * 0.72f}) {
        // Skips a row that would reach into the back wall. At a depth of 20 the rear row ends at
        // -15, well before the wall's inner face at -19.75.
        if (zc - 0.6f < back) {
            continue;
        }
        // Runs to bays inclusive, since 7 bays need 8 pairs of uprights.
        for (int b = 0; b <= bays; ++b) {
            const float x = x0 + bay * static_cast<float>(b);
            for (const float z : {zc - 0.5f, zc + 0.5f}) {
                steel.Box({x - 0.05f, y0, z - 0.05f}, {x + 0.05f, rackTop, z + 0.05f}, MeshBuilder::kSides);
            }
        }
        const int levels = 3;
        for (int l = 0; l < levels; ++l) {
            // Spreads three shelves evenly, the lowest 0.15 above the floor. With a rack 4.2 high
            // they are 1.33 apart, at about 1.35, 2.68 and 4.02.
            const float y = y0 + 0.15f + (rackTop - y0 - 0.2f) * static_cast<float>(l) / static_cast<float>(levels);
            steel.Box({x0, y, zc + 0.45f}, {x0 + bay * bays, y + 0.12f, zc + 0.55f}, MeshBuilder::kFront | MeshBuilder::kTop);
            if (boxes == nullptr) {
                continue;
            }
            for (int b = 0; b < bays; ++b) {
                // Gives each row, shelf and bay its own number. The factors keep them apart while
                // a row has fewer than 131 bays and a rack fewer than 7 shelves; the widest
                // template, 200 m, has 72 bays.
                const std::uint32_t salt = static_cast<std::uint32_t>((row * 7 + l) * 131 + b);
                if (VarietyUnit(salt) < 0.2f) {
                    continue;  // an empty bay
                }
                const float h = 0.6f + 0.5f * VarietyUnit(salt + 5u);
                // The shelf spacing less 0.2 allows for the 0.12 beam and leaves 0.08 free, so the
                // tallest goods end just under the next shelf.
                const float room = (rackTop - y0 - 0.2f) / static_cast<float>(levels) - 0.2f;
                const float top = y + 0.12f + std::min(h, room);
                const float bx = x0 + bay * static_cast<float>(b);
                boxes->Box({bx + 0.2f, y + 0.12f, zc - 0.45f}, {bx + bay - 0.2f, top, zc + 0.45f},
                           MeshBuilder::kFront | MeshBuilder::kTop | MeshBuilder::kSides);
            }
        }
        ++row;
    }
}

// The ramps are built with the slab and in its material, so an empty "dock" slot removes both,
// while the yellow edge and the steel angle have slots of their own.
void Warehouse::AddDock(PieceAssembly& out, const std::vector<Gate>& gateList) const {
    const float hw = width * 0.5f;
    const float h = dockHeight;
    if (!dock.None()) {
        MeshBuilder& slab = out.Part("Dock", dock.Get());
        slab.SetTextureScale({0.5f, 0.5f});
        slab.Box({-hw, 0.0f, 0.0f}, {hw, h, dockDepth}, MeshBuilder::kFront | MeshBuilder::kTop | MeshBuilder::kSides);
        // Ramps down to the yard along the dock's front half, beyond its ends.
        const float run = RampLength();
        // A ramp takes up the front 2.6 m of the dock: with a depth of 3.6 it runs from z = 1.0 to
        // 3.6. On a shallower dock it takes the full depth instead of starting behind the front
        // wall.
        const float z0 = std::max(0.0f, dockDepth - 2.6f);
        const float z1 = dockDepth;
        for (const float side : {-1.0f, 1.0f}) {
            // Seen from in front (looking along -z), +x is on the left.
            const bool here = ramp == Ramp::Both || (side > 0.0f ? ramp == Ramp::Left : ramp == Ramp::Right);
            if (!here) {
                continue;
            }
            const float xa = hw * side;
            const float xb = (hw + run) * side;
            // Perpendicular to the slope, which drops h over run: the slope's direction (run *
            // side, -h) times (h * side, run) comes to zero.
            const glm::vec3 n = glm::normalize(glm::vec3(h * side, run, 0.0f));
            slab.Quad({xa, h, z0}, {xa, h, z1}, {xb, 0.0f, z1}, {xb, 0.0f, z0}, n);
            slab.Triangle({xa, 0.0f, z1}, {xb, 0.0f, z1}, {xa, h, z1}, {0, 0, 1});
            slab.Triangle({xa, 0.0f, z0}, {xb, 0.0f, z0}, {xa, h, z0}, {0, 0, -1});
        }
    }
    if (!edge.None()) {
        // The yellow safety edge along the dock's lip, broken by the gates' plates.
        MeshBuilder& paint = out.Part("Edge", edge.Get());
        float x = -hw;
        auto strip = [&](float a, float b) {
            // Drops slivers under 5 cm and stretches whose end lies before their start. The
            // strip's top is 0.012 above the slab so that the two surfaces do not flicker through
            // each other.
            if (b - a > 0.05f) {
                paint.Box({a, h, dockDepth - 0.22f}, {b, h + 0.012f, dockDepth}, MeshBuilder::kTop);
            }
        };
        for (const Gate& g : gateList) {
            // Stops at the near side of this gate's plate and picks up at its far side. The
            // default first gate breaks the edge from x = -9.75 to -6.25.
            strip(x, g.x0 + 0.35f);
            x = g.x1 - 0.35f;
        }
        strip(x, hw);
    }
    if (!trim.None()) {
        // The steel angle along the lip's face.
        out.Part("Trim", trim.Get()).Box({-hw, h - 0.14f, dockDepth}, {hw, h, dockDepth + 0.015f}, MeshBuilder::kFront);
    }
}

void Warehouse::AddSign(PieceAssembly& out, const std::vector<Gate>& gateList) const {
    if (sign.empty()) {
        return;
    }
    // Centred on the gable, above the lamps over the gates, as wide as the gable allows.
    float lampTop = wallHeight * 0.6f;
    for (const Gate& g : gateList) {
        lampTop = std::max(lampTop, g.top + 1.55f);
    }
    const float height = 0.9f;
    // With the defaults the lamps end below 7.15, so the board's middle is at 7.15 + 0.45 = 7.6.
    // Over low gates it still stays within 0.2 of the eaves' height or above.
    const float y = std::max(lampTop + height * 0.5f, wallHeight - 0.2f);
    const float clearance = y + height * 0.5f + 0.15f - wallHeight;
    const float hw = width * 0.5f;
    // Half the gable's width at 0.15 above the board's top, by similar triangles. The default
    // clearance of 0.7 under a rise of 1.6 leaves 12 * (1 - 0.4375) = 6.75 m on each side, so the
    // 9 m limit decides the width.
    const float reach = roofRise > 0.0f ? hw * (1.0f - clearance / roofRise) : hw;
    const float w = std::min({width * 0.4f, 9.0f, 2.0f * reach - 0.6f});
    // Better no sign than one too narrow to read or poking over the ridge. A flat roof always ends
    // here, since the board's top is then at least 0.25 above the wall.
    if (w < 2.0f || y + height * 0.5f > GableTop(0.0f) - 0.1f) {
        return;
    }
    ShopSign::AddBoard(out, glm::translate(glm::mat4(1.0f), {0.0f, y, 0.12f}), {w, height}, 0.14f, sign, signStyle,
                       trim, false);
}

// Each box is given by its centre and full size. The front follows the same walk round the gates
// as AddWalls, so the openings stay passable.
void Warehouse::AddColliders(PieceAssembly& out, const std::vector<Gate>& gateList) const {
    const float hw = width * 0.5f;
    const float base = dockHeight;
    // The walls: back, sides and the front round the gates.
    out.Collider({0.0f, (wallHeight + roofRise) * 0.5f, -depth + kWall * 0.5f}, {width, wallHeight + roofRise, kWall});
    for (const float side : {-1.0f, 1.0f}) {
        out.Collider({(hw - kWall * 0.5f) * side, wallHeight * 0.5f, -depth * 0.5f}, {kWall, wallHeight, depth});
    }
    float x = -hw;
    auto pier = [&](float a, float b) {
        // Skips piers thinner than 1 cm, so no box of zero or negative width is added.
        if (b - a > 0.01f) {
            out.Collider({(a + b) * 0.5f, (base + wallHeight) * 0.5f, -kWall * 0.5f}, {b - a, wallHeight - base, kWall});
        }
    };
    for (const Gate& g : gateList) {
        pier(x, g.x0);
        // The wall over the opening, from the gate's head up to the eaves: 5.6 to 7.5 with the
        // defaults.
        out.Collider({(g.x0 + g.x1) * 0.5f, (g.top + wallHeight) * 0.5f, -kWall * 0.5f},
                     {g.x1 - g.x0, wallHeight - g.top, kWall});
        // Blocks only the part of the door that hangs down, leaving the opening under its foot
        // free. A shut gate has its foot on the floor and is blocked over its full height.
        if (g.doorFoot < g.top - 0.05f) {
            out.Collider({(g.x0 + g.x1) * 0.5f, (g.doorFoot + g.top) * 0.5f, -0.2f}, {g.x1 - g.x0, g.top - g.doorFoot, 0.1f});
        }
        x = g.x1;
    }
    pier(x, hw);
    // The gable and the roof over it.
    if (roofRise > 0.0f) {
        out.Collider({0.0f, wallHeight + roofRise * 0.5f, -depth * 0.5f}, {width, roofRise, depth});
    }
    if (dockHeight > 0.0f) {
        // The hall's floor and the dock in front.
        out.Collider({0.0f, base * 0.5f, -depth * 0.5f}, {width, base, depth});
        out.Collider({0.0f, base * 0.5f, dockDepth * 0.5f}, {width, base, dockDepth});
    } else {
        out.Collider({0.0f, 0.05f, -depth * 0.5f}, {width, 0.1f, depth});
    }
    // The racks stop shots that reach into the hall.
    if (racks) {
        // Height, row positions and the tests below repeat those in AddHall and have to follow
        // them. Each row is a single box, coarser than the racks: 21 m wide by default against
        // 18.9 m of shelving.
        const float rackTop = std::min(wallHeight - 0.7f, base + 4.2f);
        for (const float zc : {-depth * 0.4f, -depth * 0.72f}) {
            if (zc - 0.6f >= -depth + kWall && rackTop - base >= 1.5f) {
                out.Collider({0.0f, (base + rackTop) * 0.5f, zc}, {width - 3.0f, rackTop - base, 1.1f});
            }
        }
    }
}

void Warehouse::AddBays(PieceAssembly& out, const std::vector<Gate>& gateList) const {
    if (bayLines <= 0.0f || lines.None() || gateList.empty()) {
        return;
    }
    // A line between each pair of gates and at both ends, so each gate has its bay.
    const float z0 = dockHeight > 0.0f ? dockDepth + 0.2f : 0.3f;
    const float z1 = z0 + bayLines;
    const float hw = width * 0.5f;
    MeshBuilder& paint = out.Part("BayLines", lines.Get());
    auto line = [&](float x) {
        paint.Quad({x - 0.07f, 0.012f, z0}, {x + 0.07f, 0.012f, z0}, {x + 0.07f, 0.012f, z1}, {x - 0.07f, 0.012f, z1}, {0, 1, 0});
    };
    line(-hw + 0.3f);
    for (size_t i = 0; i + 1 < gateList.size(); ++i) {
        // Halfway between one gate's right side and the next one's left: -5.9 and -2.1 give -4.
        // Three gates get four lines, counting the two set 0.3 m in from the corners.
        line((gateList[i].x1 + gateList[i + 1].x0) * 0.5f);
    }
    line(hw - 0.3f);
}
