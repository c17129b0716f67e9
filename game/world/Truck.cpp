/*
 * Builds a flatbed truck facing +z with its wheels on y = 0, and gives it a contact shadow.
 * Assemble() adds the cab, chassis, bed and load in turn, and these share the size constants below
 * so that their edges meet. Several of them ask for the same named part, such as Trim or Metal, to
 * add to it. The driving flag switches the lamp materials and adds the lights, while load sets how
 * many crates stand on the deck. Awake() runs the base class first and then sets up the shadow.
 */
#include "game/world/Truck.h"

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/vec2.hpp>

#include "engine/render/ContactShadow.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/world/WorldFields.h"

namespace {

const bool truckRegistered = engine::ComponentRegistry::Register<Truck>("Truck", [](auto& t) {
    using F = WorldFields;
    t.Field("driving", &Truck::driving)
        .Custom("load", F::InRange<Truck>(&Truck::load, 0, Truck::kMaxLoad))
        .Field("seed", &Truck::seed)
        .Field("paint", &Truck::paint)
        .Field("sides", &Truck::sides)
        .Field("deck", &Truck::deck)
        .Field("glass", &Truck::glass)
        .Field("tyre", &Truck::tyre)
        .Field("trim", &Truck::trim)
        .Field("metal", &Truck::metal)
        .Field("wood", &Truck::wood)
        .Field("battens", &Truck::battens);
});

constexpr float kTruckHalfWidth = 1.22f;
constexpr float kHalfLength = 4.3f;
constexpr float kCabBack = 2.2f;      // z of the cab's back wall
// The 0.15 left between here and kCabBack holds the 0.1 thick headboard.
constexpr float kBedFront = 2.05f;    // z of the headboard
constexpr float kDeckBottom = 1.0f;
constexpr float kDeckTop = 1.22f;
constexpr float kSideHeight = 0.45f;  // dropsides above the deck
constexpr float kWheel = 0.5f;        // wheel radius

// The cab's side outline, (z, y) corners in order round it.
const std::vector<glm::vec2>& CabProfile() {
    static const std::vector<glm::vec2> profile = {{kCabBack, 0.75f}, {kHalfLength, 0.75f}, {kHalfLength + 0.02f, 1.75f},
                                                   {kHalfLength - 0.12f, 2.75f}, {kHalfLength - 0.35f, 2.95f},
                                                   {kCabBack, 2.95f}};
    return profile;
}

}  // namespace

// Width 2.44, height 2.95 and length 8.6. The height is the cab roof's, and the length leaves out
// the bumper and rear bar; the exhaust stack rises above it to 3.3.
glm::vec3 Truck::Size() { return {2.0f * kTruckHalfWidth, 2.95f, 2.0f * kHalfLength}; }

float Truck::DeckHeight() { return kDeckTop; }

// Adds the visible parts, then one collider for the cab (y 0.75 to 2.95) and one for the bed up to
// the top of the dropsides (y 0.55 to 1.67). The crates get their own collider in AddLoad(), so an
// empty truck has none above its bed.
void Truck::Assemble(PieceAssembly& out) const {
    AddCab(out);
    AddChassis(out);
    AddBed(out);
    AddLoad(out);
    out.Collider({0.0f, (0.75f + 2.95f) * 0.5f, (kCabBack + kHalfLength) * 0.5f},
                 {2.0f * kTruckHalfWidth, 2.2f, kHalfLength - kCabBack});
    const float top = kDeckTop + kSideHeight;
    out.Collider({0.0f, (0.55f + top) * 0.5f, (kBedFront - kHalfLength) * 0.5f},
                 {2.0f * kTruckHalfWidth, top - 0.55f, kBedFront + kHalfLength});
}

void Truck::AddCab(PieceAssembly& out) const {
    const std::vector<glm::vec2>& p = CabProfile();
    const float hw = kTruckHalfWidth;
    if (!paint.None()) {
        MeshBuilder& body = out.Part("Paint", paint.Get());
        glm::vec2 centre(0.0f);
        for (const glm::vec2& q : p) {
            centre += q;
        }
        centre /= static_cast<float>(p.size());
        // The outline extruded across the cab: every strip but the underside, and both ends.
        for (size_t i = 1; i < p.size(); ++i) {
            const glm::vec2 a = p[i];
            const glm::vec2 b = p[(i + 1) % p.size()];
            // Outline points hold z in x and y in y, so this is the edge turned a quarter in the
            // side plane.
            glm::vec2 n(b.y - a.y, a.x - b.x);
            // The quarter turn may point inwards; comparing it with the direction from the centre
            // to the edge's middle flips it outwards. For the front edge from (4.3, 0.75) to
            // (4.32, 1.75) it is (1.0, -0.02), which already faces forwards.
            if (glm::dot(n, (a + b) * 0.5f - centre) < 0.0f) {
                n = -n;
            }
            body.Quad({-hw, a.y, a.x}, {hw, a.y, a.x}, {hw, b.y, b.x}, {-hw, b.y, b.x},
                      glm::normalize(glm::vec3(0.0f, n.y, n.x)));
        }
        // Six corners give four triangles for each end of the cab.
        for (size_t i = 1; i + 1 < p.size(); ++i) {
            for (const float x : {-hw, hw}) {
                body.Triangle({x, p[0].y, p[0].x}, {x, p[i].y, p[i].x}, {x, p[i + 1].y, p[i + 1].x}, {x < 0.0f ? -1.0f : 1.0f, 0, 0});
            }
        }
    }
    if (!glass.None()) {
        // The windscreen on the sloping front, and a window in each door.
        MeshBuilder& panes = out.Part("Glass", glass.Get());
        // Both corners follow the cab's front slope between y 1.75 and 2.75, so a change to those
        // corners of CabProfile() needs a matching change here.
        const glm::vec2 lo(kHalfLength + 0.02f, 1.85f);
        const glm::vec2 hi(kHalfLength - 0.11f, 2.68f);
        const glm::vec3 n = glm::normalize(glm::vec3(0.0f, lo.x - hi.x, hi.y - lo.y));
        // Moves the pane 12 mm out along its normal, so that it does not fight with the paint
        // behind it for depth.
        const glm::vec3 lift = n * 0.012f;
        panes.Quad(glm::vec3(-hw + 0.12f, lo.y, lo.x) + lift, glm::vec3(hw - 0.12f, lo.y, lo.x) + lift,
                   glm::vec3(hw - 0.12f, hi.y, hi.x) + lift, glm::vec3(-hw + 0.12f, hi.y, hi.x) + lift, n);
        for (const float side : {-1.0f, 1.0f}) {
            const float x = (hw + 0.01f) * side;
            panes.Quad({x, 1.75f, 3.05f}, {x, 1.75f, 4.05f}, {x, 2.6f, 3.95f}, {x, 2.6f, 3.05f}, {side, 0, 0});
        }
    }
    if (!trim.None()) {
        MeshBuilder& dark = out.Part("Trim", trim.Get());
        // Grille, bumper, steps under the doors and the door seams.
        dark.Box({-0.85f, 0.95f, kHalfLength}, {0.85f, 1.6f, kHalfLength + 0.03f}, MeshBuilder::kFront);
        dark.Box({-hw - 0.02f, 0.4f, kHalfLength - 0.05f}, {hw + 0.02f, 0.78f, kHalfLength + 0.16f}, MeshBuilder::kAllButBottom);
        for (const float side : {-1.0f, 1.0f}) {
            const float x = hw * side;
            // Stepping inwards goes up in x on the left side and down on the right, so min and max
            // put the lower corner first: -1.22 to -0.97, and 0.97 to 1.22.
            dark.Box({std::min(x, x - 0.25f * side), 0.45f, 3.0f}, {std::max(x, x - 0.25f * side), 0.55f, 3.9f}, MeshBuilder::kAllButBottom);
            dark.Quad({x + 0.012f * side, 0.8f, 2.98f}, {x + 0.012f * side, 0.8f, 3.02f}, {x + 0.012f * side, 2.65f, 3.02f},
                      {x + 0.012f * side, 2.65f, 2.98f}, {side, 0, 0});
        }
    }
    const char* headPath = driving ? "Materials/World/CarHeadlight" : "Materials/World/MetalLight";
    MeshBuilder& head = out.Part("Headlights", engine::Material::Load(headPath));
    // These are left edges of panels 0.4 wide, hence the uneven offsets: the lamps span -1.10 to
    // -0.70 and 0.70 to 1.10.
    for (const float x : {-hw + 0.12f, hw - 0.52f}) {
        head.Panel({x, 0.92f}, {x + 0.4f, 1.12f}, kHalfLength + 0.17f, {0, 0}, {1, 1});
    }
    if (driving) {
        // The light is given the same material as the lamp panels, so the two belong together.
        out.AddLight({"HeadLights", {0.0f, 1.0f, kHalfLength + 0.6f}, {1.0f, 0.93f, 0.8f, 1.0f}, 1.8f, 16.0f,
                      engine::Material::Load(headPath)});
    }
}

void Truck::AddChassis(PieceAssembly& out) const {
    const float hw = kTruckHalfWidth;
    if (!trim.None()) {
        MeshBuilder& frame = out.Part("Trim", trim.Get());
        for (const float x : {-0.55f, 0.35f}) {
            frame.Box({x, 0.55f, -kHalfLength + 0.1f}, {x + 0.2f, 0.85f, kHalfLength - 0.1f}, MeshBuilder::kSides | MeshBuilder::kBottom);
        }
        // Mudguards over the rear wheels, and the rear bar with the tail lamps.
        for (const float side : {-1.0f, 1.0f}) {
            // Lengthways the guards reach 0.1 past the rear tyres at both ends: the tyres cover z
            // -3.95 to -1.8, the guards -4.05 to -1.7.
            const float a = side * (hw - 0.6f);
            const float b = side * (hw + 0.02f);
            frame.Box({std::min(a, b), kDeckBottom - 0.06f, -4.05f}, {std::max(a, b), kDeckBottom, -1.7f}, MeshBuilder::kAll);
        }
        frame.Box({-hw, 0.55f, -kHalfLength - 0.08f}, {hw, 0.75f, -kHalfLength + 0.05f}, MeshBuilder::kAllButBottom);
    }
    const char* tailPath = driving ? "Materials/World/CarTaillight" : "Materials/World/CarTailOff";
    MeshBuilder& tail = out.Part("Taillights", engine::Material::Load(tailPath));
    // Panels are laid out facing +z, so the part is turned half round to face backwards. The
    // panel's z of 4.39 becomes -4.39, which is 0.01 behind the rear bar's face at -4.38.
    tail.SetFrame(glm::rotate(glm::mat4(1.0f), glm::radians(180.0f), glm::vec3(0, 1, 0)));
    for (const float x : {-hw + 0.1f, hw - 0.45f}) {
        tail.Panel({x, 0.58f}, {x + 0.35f, 0.72f}, kHalfLength + 0.09f, {0, 0}, {1, 1});
    }
    if (driving) {
        out.AddLight({"TailLights", {0.0f, 0.7f, -kHalfLength - 0.4f}, {1.0f, 0.15f, 0.1f, 1.0f}, 0.8f, 4.0f,
                      engine::Material::Load(tailPath)});
    }
    if (!tyre.None()) {
        MeshBuilder& wheels = out.Part("Wheels", tyre.Get());
        struct Axle {
            float z;
            float halfTread;  // half the wheel's width (twin tyres are wider)
        };
        for (const Axle axle : {Axle{3.2f, 0.15f}, Axle{-2.3f, 0.27f}, Axle{-3.45f, 0.27f}}) {
            for (const float side : {-1.0f, 1.0f}) {
                // Setting the centre in by half the tread keeps the outer faces of narrow and twin
                // tyres in one line, 0.02 inside the truck's side: the centres are at 1.05 and
                // 0.93.
                const float x = (hw - axle.halfTread - 0.02f) * side;
                // A prism stands along y, so a quarter turn about z lays it along the axle. Its
                // centre is one radius up, which puts the wheel on the ground.
                wheels.SetFrame(glm::rotate(glm::translate(glm::mat4(1.0f), {x, kWheel, axle.z}), glm::radians(90.0f),
                                            glm::vec3(0, 0, 1)));
                wheels.Prism({0, 0, 0}, kWheel, -axle.halfTread, axle.halfTread, 10, true, true);
            }
        }
        // Undoes the last wheel's frame, so that anything added through this builder later is
        // again in the truck's own space.
        wheels.SetFrame(glm::mat4(1.0f));
    }
    if (!metal.None()) {
        // A fuel tank under the cab's side and an exhaust stack behind it.
        MeshBuilder& steel = out.Part("Metal", metal.Get());
        steel.Box({-hw + 0.05f, 0.5f, 1.2f}, {-hw + 0.55f, 0.95f, 2.15f}, MeshBuilder::kAllButBottom);
        steel.Prism({hw - 0.2f, 0.0f, kCabBack - 0.1f}, 0.07f, 1.0f, 3.3f, 6, true);
    }
}

void Truck::AddBed(PieceAssembly& out) const {
    const float hw = kTruckHalfWidth;
    const float z0 = -kHalfLength;
    const float z1 = kBedFront;
    if (!deck.None()) {
        MeshBuilder& planks = out.Part("Deck", deck.Get());
        planks.SetTextureScale({0.5f, 0.5f});
        planks.Box({-hw, kDeckBottom, z0}, {hw, kDeckTop, z1}, MeshBuilder::kTop);
    }
    if (!sides.None()) {
        // The deck's edge and the dropsides along both sides and across the back.
        MeshBuilder& boards = out.Part("Sides", sides.Get());
        const float top = kDeckTop + kSideHeight;
        // The same box as the deck planks but without its top, which the Deck part draws in its
        // own material. Drawing the top here too would lay two faces on each other.
        boards.Box({-hw, kDeckBottom, z0}, {hw, kDeckTop, z1}, MeshBuilder::kSides | MeshBuilder::kBottom);
        for (const float side : {-1.0f, 1.0f}) {
            const float a = side * hw;
            const float b = side * (hw - 0.06f);
            boards.Box({std::min(a, b), kDeckTop, z0}, {std::max(a, b), top, z1}, MeshBuilder::kAll);
        }
        // The tailboard is 0.06 shorter at each end, so it fits between the dropsides instead of
        // running through them.
        boards.Box({-hw + 0.06f, kDeckTop, z0}, {hw - 0.06f, top, z0 + 0.06f}, MeshBuilder::kAll);
    }
    if (!metal.None()) {
        // The headboard: a steel frame with rails, tall enough to guard the cab's back.
        MeshBuilder& steel = out.Part("Metal", metal.Get());
        const float top = 2.75f;
        // The posts are 0.1 wide and given by their left edge, so the middle one is centred and
        // the last ends flush with the truck's side at 1.22.
        for (const float x : {-hw, -0.05f, hw - 0.1f}) {
            steel.Box({x, kDeckTop, z1}, {x + 0.1f, top, z1 + 0.1f}, MeshBuilder::kAll);
        }
        for (const float y : {kDeckTop + 0.5f, kDeckTop + 1.0f, top - 0.1f}) {
            steel.Box({-hw, y, z1}, {hw, y + 0.1f, z1 + 0.1f}, MeshBuilder::kAll);
        }
        // Stakes along the dropsides.
        for (int i = 0; i < 5; ++i) {
            // Spreads five stakes evenly, keeping 0.3 from both ends of the bed: z runs from -4.0
            // to 1.75 in steps of 1.4375.
            const float z = z0 + 0.3f + (z1 - z0 - 0.6f) * static_cast<float>(i) / 4.0f;
            for (const float side : {-1.0f, 1.0f}) {
                const float x = side * (hw + 0.01f);
                steel.Box({std::min(x, x - 0.06f * side), kDeckTop - 0.2f, z - 0.05f},
                          {std::max(x, x - 0.06f * side) + 0.02f * side, kDeckTop + kSideHeight + 0.05f, z + 0.05f},
                          MeshBuilder::kSides | MeshBuilder::kTop);
            }
        }
    }
}

// Stacks the crates in pairs from the headboard backwards, filling the lower layer before starting
// the next, then puts one collider round the whole stack. With no load or no wood material it adds
// neither crates nor collider.
void Truck::AddLoad(PieceAssembly& out) const {
    if (load <= 0 || wood.None()) {
        return;
    }
    MeshBuilder& planks = out.Part("Cargo", wood.Get());
    // The reference to the crates' builder is held across this second Part() call and used in the
    // loop, so asking for another part must not move builders handed out earlier. Without a
    // battens material the crates stay plain.
    MeshBuilder* edges = battens.None() ? nullptr : &out.Part("CargoBattens", battens.Get());
    const int perLayer = kMaxLoad / 2;
    const glm::vec3 crate(1.08f, 0.92f, 1.05f);
    float top = kDeckTop;
    for (int i = 0; i < load; ++i) {
        const int layer = i / perLayer;
        const int slot = i % perLayer;
        const float x = (slot % 2 == 0 ? -0.58f : 0.58f);
        // Slots 0 and 1 stand at z 1.43, slots 2 and 3 at 0.31. With crates 1.05 long this leaves
        // 0.07 between pairs.
        const float z = kBedFront - 0.62f - 1.12f * static_cast<float>(slot / 2);
        // A little jitter per crate, so a stack reads as stacked by hand.
        const float jitter = (VarietyUnit(static_cast<std::uint32_t>(i) * 13u) - 0.5f) * 0.08f;
        const float y0 = kDeckTop + crate.y * static_cast<float>(layer);
        const glm::vec3 lo(x - crate.x * 0.5f + jitter, y0, z - crate.z * 0.5f);
        const glm::vec3 hi(x + crate.x * 0.5f + jitter, y0 + crate.y, z + crate.z * 0.5f);
        planks.Box(lo, hi, MeshBuilder::kAllButBottom);
        if (edges != nullptr) {
            const float b = 0.07f;
            const float o = 0.015f;
            // The battens stand 0.015 proud of the crate, so their faces do not coincide with the
            // planks.
            edges->Box({lo.x - o, hi.y - b, lo.z - o}, {hi.x + o, hi.y, hi.z + o}, MeshBuilder::kSides | MeshBuilder::kTop);
            edges->Box({lo.x - o, lo.y, lo.z - o}, {hi.x + o, lo.y + b, hi.z + o}, MeshBuilder::kSides);
        }
        // One layer ends at 2.14 and two at 3.06. A single crate in the second layer raises the
        // collider over the whole stack.
        top = std::max(top, hi.y);
    }
    const int rows = std::min(load, perLayer);
    // Only the lower layer decides how far back the stack reaches. Three crates there make two
    // pairs, so back is 2.05 - 0.62 - 1.12 - 0.55 = -0.24, just behind the last crate's face at
    // -0.215.
    const float back = kBedFront - 0.62f - 1.12f * static_cast<float>((rows - 1) / 2) - 0.55f;
    out.Collider({0.0f, (kDeckTop + top) * 0.5f, (kBedFront - 0.1f + back) * 0.5f},
                 {2.0f * kTruckHalfWidth - 0.1f, top - kDeckTop, kBedFront - 0.1f - back});
}

// Reuses a contact shadow already on the object, and such a shadow keeps its own ground height. A
// newly added one takes the truck's y at this moment as the ground, and nothing here updates it
// later. The size is set in both cases, from the half extents plus a margin of 0.2.
void Truck::Awake() {
    WorldPiece::Awake();
    auto* shadow = GetComponent<engine::ContactShadow>();
    if (shadow == nullptr) {
        shadow = GetGameObject()->AddComponent<engine::ContactShadow>();
        shadow->SetGroundHeight(GetTransform()->Position().y);
    }
    shadow->SetSize({kTruckHalfWidth + 0.2f, kHalfLength + 0.2f});
}
