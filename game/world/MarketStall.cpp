/*
 * Builds a market booth whose width runs along x and whose customer side faces +z, with the back
 * near z = 0. Assemble puts up the poles, then the canopy, counter, wares and lanterns, and adds
 * one light for the whole stall. The heights and depths shared by these steps come from the fields
 * and the constants below, so the counter in Assemble and the goods in AddWares must keep using
 * the same inset and depth. WareOf hands out the colours of the goods, and AddLantern is static so
 * that other pieces can hang the same lantern.
 */
#include "game/world/MarketStall.h"

#include <algorithm>
#include <map>

#include <glm/geometric.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "game/world/WorldFields.h"

namespace {
const bool marketStallRegistered = engine::ComponentRegistry::Register<MarketStall>("MarketStall", [](auto& t) {
    using F = WorldFields;
    t.Custom("width", F::InRange<MarketStall>(&MarketStall::width, 1.5f, 8.0f))
        .Custom("depth", F::InRange<MarketStall>(&MarketStall::depth, 1.0f, 4.0f))
        .Custom("height", F::InRange<MarketStall>(&MarketStall::height, 1.8f, 4.0f))
        .Custom("counterHeight", F::InRange<MarketStall>(&MarketStall::counterHeight, 0.5f, 1.3f))
        .Custom("wares", F::Named<MarketStall>(&MarketStall::wares, "Fruit, Boxes, Pots, None"))
        .Custom("lanterns", F::InRange<MarketStall>(&MarketStall::lanterns, 0, 12))
        .Field("canopy", &MarketStall::canopy)
        .Field("frame", &MarketStall::frame)
        .Field("counter", &MarketStall::counter)
        .Field("ware", &MarketStall::ware)
        .Field("wareAlternate", &MarketStall::wareAlternate)
        .Field("wareThird", &MarketStall::wareThird)
        .Field("lantern", &MarketStall::lantern)
        .Field("lanternAlternate", &MarketStall::lanternAlternate)
        .Field("caps", &MarketStall::caps)
        .Field("seed", &MarketStall::seed);
});

// How far the canopy's back edge rises above its front edge.
constexpr float kRise = 0.45f;
// How far the canopy reaches past the front poles.
constexpr float kOverhang = 0.3f;
// Depth of the counter, from its front face inwards.
constexpr float kCounterDepth = 0.62f;
// The counter's front face lies this far inside the stall's front edge.
constexpr float kCounterInset = 0.12f;
}  // namespace

// Looks the name up by exact, case-sensitive match. An unknown name returns false and leaves out
// as it was.
bool EnumFromName(const std::string& name, MarketStall::Wares& out) {
    static const std::map<std::string, MarketStall::Wares> names = {{"Fruit", MarketStall::Wares::Fruit},
                                                                    {"Boxes", MarketStall::Wares::Boxes},
                                                                    {"Pots", MarketStall::Wares::Pots},
                                                                    {"None", MarketStall::Wares::None}};
    const auto it = names.find(name);
    if (it == names.end()) {
        return false;
    }
    out = it->second;
    return true;
}

// Works downwards from the hanging point: cord, upper cap, paper ball, lower cap, tassel. With
// radius 0.15 the upper cap's top is 0.12 below the point, the ball's centre 0.285 and the
// tassel's end about 0.62. Caps and paper are skipped separately when their slot is empty. The
// caller names the paper's part, so two colours can be kept in two parts.
void MarketStall::AddLantern(PieceAssembly& out, const glm::vec3& top, float radius, const MaterialSlot& paper,
                             const char* part, const MaterialSlot& caps) {
    const float cord = 0.12f;
    const float capTop = top.y - cord;
    const float centreY = capTop - 1.1f * radius;
    // The height is left at 0 because the frustums below are given absolute heights.
    const glm::vec3 axis(top.x, 0.0f, top.z);
    if (!caps.None()) {
        MeshBuilder& metal = out.Part("LanternCaps", caps.Get());
        metal.Box({top.x - 0.01f, capTop, top.z - 0.01f}, {top.x + 0.01f, top.y, top.z + 0.01f}, MeshBuilder::kSides);
        metal.Frustum(axis, radius * 0.5f, capTop - 0.05f, radius * 0.3f, capTop, 6, true);
        // Slightly less than the ball's 1.2 radius, so the lower cap covers the ball's bottom tip
        // and leaves no gap.
        const float bottom = centreY - 1.15f * radius;
        metal.Frustum(axis, radius * 0.3f, bottom - 0.04f, radius * 0.45f, bottom + 0.03f, 6, true);
        metal.Box({top.x - 0.012f, bottom - 0.16f, top.z - 0.012f}, {top.x + 0.012f, bottom - 0.04f, top.z + 0.012f},
                  MeshBuilder::kSides | MeshBuilder::kBottom);
    }
    if (!paper.None()) {
        out.Part(part, paper.Get()).Ball({top.x, centreY, top.z}, {radius, radius * 1.2f, radius}, 4, 6);
    }
}

// Chooses a colour slot by index, moving on to the next one while a slot is empty, and sets part
// to the name that goes with the result. From k = 2 with the third slot empty it wraps round to
// "Wares". The returned reference points into this stall.
const MaterialSlot& MarketStall::WareOf(int i, const char*& part) const {
    const MaterialSlot* slots[3] = {&ware, &wareAlternate, &wareThird};
    const char* parts[3] = {"Wares", "WaresAlternate", "WaresThird"};
    // Each stall starts its colours somewhere else, so a row of stalls does not repeat.
    const int k = static_cast<int>((static_cast<std::uint32_t>(i) + Variety(3)) % 3u);
    for (int step = 0; step < 3; ++step) {
        const int j = (k + step) % 3;
        if (!slots[j]->None()) {
            part = parts[j];
            return *slots[j];
        }
    }
    // With the three slots empty the result is itself an empty slot, so callers must test it with
    // None before Get.
    part = parts[0];
    return ware;
}

void MarketStall::AddCanopy(PieceAssembly& out) const {
    if (canopy.None()) {
        return;
    }
    MeshBuilder& canvas = out.Part("Canopy", canopy.Get());
    const float x0 = -width * 0.5f - 0.1f;
    const float x1 = width * 0.5f + 0.1f;
    // 2 cm above the rear poles, which end at height + kRise, so the cloth lies over them.
    const float yBack = height + kRise + 0.02f;
    const float zBack = -0.05f;
    const float yFront = height;
    const float zFront = depth + kOverhang;
    const float valance = 0.28f;
    // Perpendicular to the slope, which falls by yBack - yFront over a run of zFront - zBack;
    // swapping the two lengths gives the normal. At height 2.2 and depth 1.6 that is a fall of
    // 0.47 over 1.95.
    const glm::vec3 up = glm::normalize(glm::vec3(0.0f, zFront - zBack, yBack - yFront));
    canvas.Quad({x0, yBack, zBack}, {x1, yBack, zBack}, {x1, yFront, zFront}, {x0, yFront, zFront}, up);
    // The same sheet again with the opposite normal, so the cloth is lit from below as well. The
    // valance gets its two sides in the same way.
    canvas.Quad({x0, yBack, zBack}, {x1, yBack, zBack}, {x1, yFront, zFront}, {x0, yFront, zFront}, -up);
    for (const float side : {1.0f, -1.0f}) {
        canvas.Quad({x0, yFront - valance, zFront}, {x1, yFront - valance, zFront}, {x1, yFront, zFront},
                    {x0, yFront, zFront}, {0.0f, 0.0f, side});
    }
    // Closes the side between the slope and the valance's lower edge.
    canvas.Triangle({x0, yBack, zBack}, {x0, yFront, zFront}, {x0, yFront - valance, zFront}, {-1, 0, 0});
    canvas.Triangle({x1, yBack, zBack}, {x1, yFront, zFront}, {x1, yFront - valance, zFront}, {1, 0, 0});
    // A cloth back wall closes the booth behind the shelf.
    canvas.Quad({x0 + 0.1f, 0.0f, 0.02f}, {x1 - 0.1f, 0.0f, 0.02f}, {x1 - 0.1f, yBack, 0.02f}, {x0 + 0.1f, yBack, 0.02f},
                {0, 0, 1});
    // The counter's front is hung with the same cloth.
    const float counterFront = depth - kCounterInset + 0.012f;
    const float hw = width * 0.5f - 0.18f;
    canvas.Quad({-hw, 0.08f, counterFront}, {hw, 0.08f, counterFront}, {hw, counterHeight - 0.1f, counterFront},
                {-hw, counterHeight - 0.1f, counterFront}, {0, 0, 1});
    // One box from the valance's lower edge to the back edge, 0.75 high whatever the stall's
    // height.
    out.Collider({0.0f, (yBack + yFront - valance) * 0.5f, (zBack + zFront) * 0.5f},
                 {x1 - x0, yBack - yFront + valance, zFront - zBack});
}

void MarketStall::AddWares(PieceAssembly& out) const {
    const float hw = width * 0.5f;
    const float zFront = depth - kCounterInset;
    const float zMid = zFront - kCounterDepth * 0.5f;
    // Allows at least 0.6 m a tray, enough for trays 0.5 wide. A stall 3 m wide has 2.7 m to fill,
    // which gives 4 trays 0.675 apart, the first at x = -1.0125.
    const int trays = std::max(1, static_cast<int>((width - 0.3f) / 0.6f));
    const float span = width - 0.3f;
    const float top = counterHeight;
    for (int i = 0; i < trays && wares != Wares::None; ++i) {
        const float x = -hw + 0.15f + span * (static_cast<float>(i) + 0.5f) / static_cast<float>(trays);
        const char* part = nullptr;
        const MaterialSlot& colour = WareOf(i, part);
        switch (wares) {
            case Wares::Fruit: {
                if (!counter.None()) {
                    out.Part("Counter", counter.Get())
                        .Box({x - 0.25f, top, zMid - 0.2f}, {x + 0.25f, top + 0.07f, zMid + 0.2f}, MeshBuilder::kAllButBottom);
                }
                if (!colour.None()) {
                    MeshBuilder& heap = out.Part(part, colour.Get());
                    // Centred on the tray's top, so the lower half is sunk and a mound shows. The
                    // small ball is sunk into its crown in turn.
                    heap.Ball({x, top + 0.07f, zMid}, {0.22f, 0.14f, 0.17f}, 3, 6);
                    heap.Ball({x + 0.06f, top + 0.19f, zMid - 0.02f}, {0.07f, 0.07f, 0.07f}, 2, 5);
                }
                break;
            }
            case Wares::Boxes: {
                if (!colour.None()) {
                    out.Part(part, colour.Get())
                        .Box({x - 0.24f, top, zMid - 0.18f}, {x - 0.02f, top + 0.17f, zMid + 0.18f}, MeshBuilder::kAllButBottom);
                }
                const char* nextPart = nullptr;
                // Takes the following colour, so with three slots filled the two boxes of a pair
                // differ.
                const MaterialSlot& next = WareOf(i + 1, nextPart);
                if (!next.None()) {
                    out.Part(nextPart, next.Get())
                        .Box({x + 0.02f, top, zMid - 0.16f}, {x + 0.24f, top + 0.24f, zMid + 0.14f}, MeshBuilder::kAllButBottom);
                }
                break;
            }
            case Wares::Pots: {
                if (!frame.None()) {
                    out.Part("Frame", frame.Get()).Prism({x, top, zMid}, 0.2f, 0.0f, 0.26f, 8, false);
                }
                if (!colour.None()) {
                    // The filling ends at 0.25, 1 cm below the pot's rim, and is narrower than the
                    // pot, so the rim stays visible.
                    out.Part(part, colour.Get()).Prism({x, top, zMid}, 0.17f, 0.2f, 0.25f, 8, true);
                }
                break;
            }
            // The loop condition already keeps None out; the case just completes the switch.
            case Wares::None:
                break;
        }
    }
    // The shelf at the back: two steps with small boxes and jars of wares on each.
    if (!counter.None()) {
        MeshBuilder& wood = out.Part("Counter", counter.Get());
        wood.Box({-hw + 0.15f, 0.0f, 0.05f}, {hw - 0.15f, 0.85f, 0.6f}, MeshBuilder::kAllButBottom);
        wood.Box({-hw + 0.15f, 0.85f, 0.05f}, {hw - 0.15f, 1.45f, 0.32f}, MeshBuilder::kAllButBottom);
        // A single box round both steps, as deep as the lower one and as high as the upper one.
        out.Collider({0.0f, 0.725f, 0.325f}, {width - 0.3f, 1.45f, 0.55f});
    }
    // The shelf is built even for a stall without wares, so this return has to come after it.
    if (wares == Wares::None) {
        return;
    }
    const int slots = std::max(1, static_cast<int>((width - 0.4f) / 0.42f));
    for (int row = 0; row < 2; ++row) {
        // These heights are the tops of the two shelf boxes and must change with them. The z
        // values keep the goods, 0.1 deep to either side, on their own step: the lower row spans
        // 0.35 to 0.55, in front of the upper step's face at 0.32.
        const float y = row == 0 ? 0.85f : 1.45f;
        const float z = row == 0 ? 0.45f : 0.2f;
        for (int i = 0; i < slots; ++i) {
            const float x = -hw + 0.2f + (width - 0.4f) * (static_cast<float>(i) + 0.5f) / static_cast<float>(slots);
            const char* part = nullptr;
            // The upper row is shifted by 2, so with three slots filled an item differs in colour
            // from the one below it.
            const MaterialSlot& colour = WareOf(i + row * 2 + 1, part);
            if (colour.None()) {
                continue;
            }
            // The widest stall, 8 m, has 18 slots, so the rows use 17 to 34 and 48 to 65 and no
            // two items share a number.
            const float h = 0.16f + 0.08f * VarietyUnit(static_cast<std::uint32_t>(17 + i + row * 31));
            if (wares == Wares::Pots) {
                out.Part(part, colour.Get()).Prism({x, y, z}, 0.1f, 0.0f, h, 6, true);
            } else {
                out.Part(part, colour.Get()).Box({x - 0.14f, y, z - 0.1f}, {x + 0.14f, y + h, z + 0.1f}, MeshBuilder::kAllButBottom);
            }
        }
    }
}

void MarketStall::Assemble(PieceAssembly& out) const {
    const float hw = width * 0.5f;
    if (!frame.None()) {
        MeshBuilder& poles = out.Part("Frame", frame.Get());
        for (const float x : {-hw + 0.05f, hw - 0.05f}) {
            // The rear pole is taller by kRise to carry the canopy's slope; the front one ends at
            // height.
            poles.Box({x - 0.04f, 0.0f, 0.01f}, {x + 0.04f, height + kRise, 0.09f}, MeshBuilder::kSides);
            poles.Box({x - 0.04f, 0.0f, depth - 0.09f}, {x + 0.04f, height, depth - 0.01f}, MeshBuilder::kSides);
        }
    }
    AddCanopy(out);
    if (!counter.None()) {
        const float zFront = depth - kCounterInset;
        out.Part("Counter", counter.Get())
            .Box({-hw + 0.1f, 0.0f, zFront - kCounterDepth}, {hw - 0.1f, counterHeight, zFront}, MeshBuilder::kAllButBottom);
        out.Collider({0.0f, counterHeight * 0.5f, zFront - kCounterDepth * 0.5f}, {width - 0.2f, counterHeight, kCounterDepth});
    }
    AddWares(out);
    // Spaced like the trays, with half a step free at both ends; a count of 0 skips the loop and
    // its division.
    for (int i = 0; i < lanterns; ++i) {
        const float x = -hw + width * (static_cast<float>(i) + 0.5f) / static_cast<float>(lanterns);
        const bool alternate = i % 2 == 1 && !lanternAlternate.None();
        // Hung from the valance's lower edge, just in front of it.
        MarketStall::AddLantern(out, {x, height - 0.26f, depth + kOverhang + 0.06f}, 0.15f,
                                alternate ? lanternAlternate : lantern, alternate ? "LanternsAlternate" : "Lanterns", caps);
    }
    if (lanterns > 0 && !lantern.None()) {
        // One light serves the stall however many lanterns hang there. It sits above the counter,
        // which spans depth - 0.74 to depth - 0.12.
        out.AddLight({"Light", {0.0f, height - 0.5f, depth - 0.2f}, {1.0f, 0.66f, 0.38f, 1.0f}, 1.0f, 6.0f, lantern.Get()});
    }
}
