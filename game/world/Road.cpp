/*
 * Turns a road's fields into a flat ground mesh, a collider and painted lines, in the piece's own
 * space with the asphalt at y = 0. The registration ties template names to members and gives
 * ranges for the sizes and the lane count, and EnumFromName translates the centre line's name.
 * Assemble then reads those members without changing them and goes from surface to collider to
 * markings. Surface and paint go to separate parts with a material each, and a slot set to none
 * leaves its part out.
 */
#include "game/world/Road.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "game/world/WorldFields.h"

namespace {

const bool roadRegistered = engine::ComponentRegistry::Register<Road>("Road", [](auto& t) {
    using F = WorldFields;
    t.Custom("length", F::InRange<Road>(&Road::length, 0.5f, 2000.0f))
        .Custom("width", F::InRange<Road>(&Road::width, 0.5f, 2000.0f))
        .Custom("lanes", F::InRange<Road>(&Road::lanes, 0, 8))
        .Field("parkingLanes", &Road::parkingLanes)
        .Custom("centreLine", F::Named<Road>(&Road::centreLine, "None, Dashed, Double"))
        .Field("surface", &Road::surface)
        .Field("marking", &Road::marking)
        .Field("seed", &Road::seed);
});

constexpr float kParkingLane = 2.3f;
// With the paint's top at y = 0 it would share the asphalt's plane and the two would flicker.
constexpr float kRoadPaint = 0.012f;  // painted lines lie just above the asphalt
constexpr float kLine = 0.14f;

}  // namespace

// Matches the exact spelling; on an unknown name it returns false and leaves `out` as it was.
bool EnumFromName(const std::string& name, Road::CentreLine& out) {
    if (name == "None") {
        out = Road::CentreLine::None;
    } else if (name == "Dashed") {
        out = Road::CentreLine::Dashed;
    } else if (name == "Double") {
        out = Road::CentreLine::Double;
    } else {
        return false;
    }
    return true;
}

void Road::Assemble(PieceAssembly& out) const {
    const float hl = length * 0.5f;
    const float hw = width * 0.5f;
    if (!surface.None()) {
        // Cells of about 10 m keep lighting and clipping well behaved on long roads.
        MeshBuilder& ground = out.Part("Surface", surface.Get());
        // Rounding up keeps a cell at 10 m or less: a 45 m road gets 5 cells of 9 m.
        const int cellsX = std::max(1, static_cast<int>(std::ceil(length / 10.0f)));
        const int cellsZ = std::max(1, static_cast<int>(std::ceil(width / 10.0f)));
        for (int i = 0; i < cellsX; ++i) {
            for (int j = 0; j < cellsZ; ++j) {
                // Both edges come from the index, so x1 of one cell equals x0 of the next and no
                // crack opens between them.
                const float x0 = -hl + length * static_cast<float>(i) / static_cast<float>(cellsX);
                const float x1 = -hl + length * static_cast<float>(i + 1) / static_cast<float>(cellsX);
                const float z0 = -hw + width * static_cast<float>(j) / static_cast<float>(cellsZ);
                const float z1 = -hw + width * static_cast<float>(j + 1) / static_cast<float>(cellsZ);
                ground.Quad({x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0}, {0, 1, 0});
            }
        }
    }
    // The box is 0.2 m thick and centred at -0.1, which puts its top level with the asphalt. It is
    // added before the early returns, so an unmarked road has it too.
    out.Collider({0.0f, -0.1f, 0.0f}, {length, 0.2f, width});
    if (lanes <= 0 || marking.None()) {
        return;
    }
    MeshBuilder& paint = out.Part("Markings", marking.Get());
    auto solid = [&](float z, float w) { paint.Box({-hl, 0.0f, z - w * 0.5f}, {hl, kRoadPaint, z + w * 0.5f}, MeshBuilder::kTop); };
    auto dashed = [&](float z, float w) {
        const float dash = 3.0f;
        const float period = 7.0f;
        // Dashes start 1 m in, and one that would overrun the end is dropped. On 40 m they start
        // at -19, -12, -5, 2, 9 and 16.
        for (float x = -hl + 1.0f; x + dash <= hl; x += period) {
            paint.Box({x, 0.0f, z - w * 0.5f}, {x + dash, kRoadPaint, z + w * 0.5f}, MeshBuilder::kTop);
        }
    };
    const float parking = parkingLanes ? kParkingLane : 0.0f;
    const float traffic = width - 2.0f * parking;
    // Parking can use up a narrow road: 5 m less two lanes of 2.3 m leaves 0.4 m, too little to
    // paint.
    if (traffic <= 0.5f) {
        return;
    }
    // Edge lines, or the lines that part the parking lanes from the traffic.
    solid(-hw + parking + 0.25f, kLine);
    solid(hw - parking - 0.25f, kLine);
    const float laneWidth = traffic / static_cast<float>(lanes);
    for (int i = 1; i < lanes; ++i) {
        const float z = -hw + parking + laneWidth * static_cast<float>(i);
        // An odd lane count has no line in the middle, so all its dividers are dashed lane lines.
        // With 4 lanes, i = 2 is the centre, and CentreLine::None leaves that one unpainted.
        const bool centre = lanes % 2 == 0 && i == lanes / 2;
        if (!centre) {
            dashed(z, kLine);
        } else if (centreLine == CentreLine::Dashed) {
            dashed(z, kLine);
        } else if (centreLine == CentreLine::Double) {
            solid(z - 0.14f, kLine * 0.8f);
            solid(z + 0.14f, kLine * 0.8f);
        }
    }
    // The ticks reach 0.6 m in from the road's edge. On 40 m they stand at x = -17, -11 and so on
    // up to 19.
    if (parkingLanes) {
        // Bay ends along both kerbs, every 6 m.
        for (float x = -hl + 3.0f; x <= hl - 1.0f; x += 6.0f) {
            paint.Box({x - kLine * 0.5f, 0.0f, -hw}, {x + kLine * 0.5f, kRoadPaint, -hw + 0.6f}, MeshBuilder::kTop);
            paint.Box({x - kLine * 0.5f, 0.0f, hw - 0.6f}, {x + kLine * 0.5f, kRoadPaint, hw}, MeshBuilder::kTop);
        }
    }
}
