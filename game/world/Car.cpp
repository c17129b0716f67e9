/*
 * Builds a car by extruding side outlines across its width, then adds wheels, bumpers, lamps and
 * colliders. Awake runs the base class first, then makes the door as a child object with a
 * PieceAssembly of its own, and last sets up the contact shadow. The outlines, the outer sizes and
 * the door's place come from separate functions that must agree with each other, and later code
 * picks outline corners and edges by index, so their order matters.
 */
#include "game/world/Car.h"

#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/ContactShadow.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/world/WorldFields.h"

namespace {

const bool carRegistered = engine::ComponentRegistry::Register<Car>("Car", [](auto& t) {
    using F = WorldFields;
    // The names listed here must match those that EnumFromName accepts.
    t.Custom("body", F::Named<Car>(&Car::body, "Sedan, Hatchback, Taxi, Van"))
        .Field("driving", &Car::driving)
        .Custom("doorAngle", F::InRange<Car>(&Car::doorAngle, -120.0f, 120.0f))
        .Field("paint", &Car::paint)
        .Field("glass", &Car::glass)
        .Field("tyre", &Car::tyre)
        .Field("trim", &Car::trim)
        .Field("seed", &Car::seed);
});

using Profile = std::vector<glm::vec2>;  // (z, y) corners of a convex side outline, in order

// A body's two side outlines: the lower body and the glasshouse (or the van's whole box).
struct Shape {
    // Edge i runs from corner i to the next. Corners 0 and 1 bound the underside, corner 2 is the
    // top of the nose and sets the lamp height, and corner 4 is where the cabin begins on bodies
    // that have one.
    Profile lower;
    // Edge 0 is the base resting on the body, 1 the rear window, 2 the roof and 3 the windscreen.
    Profile cabin;       // empty for the van
    float cabinInset;    // how much narrower the cabin is on each side
    float wheelRadius;
    float wheelBase;     // distance of each axle from the middle
};

// Sedan and taxi share the outline after the switch. Corners may move, but adding or removing one
// shifts the indices used by Assemble and AssembleDoor.
Shape ShapeOf(Car::Body body) {
    switch (body) {
        case Car::Body::Hatchback:
            return {{{-1.95f, 0.3f}, {1.95f, 0.3f}, {1.95f, 0.68f}, {1.7f, 0.82f}, {0.55f, 0.93f}, {-1.85f, 0.97f}, {-1.95f, 0.86f}},
                    {{0.55f, 0.93f}, {-1.8f, 0.97f}, {-1.72f, 1.46f}, {-0.25f, 1.5f}},
                    0.09f, 0.31f, 1.25f};
        case Car::Body::Van:
            return {{{-2.5f, 0.36f}, {2.5f, 0.36f}, {2.5f, 1.0f}, {2.2f, 1.15f}, {1.55f, 2.15f}, {1.3f, 2.3f}, {-2.5f, 2.3f}},
                    {},
                    0.0f, 0.36f, 1.6f};
        case Car::Body::Sedan:
        case Car::Body::Taxi:
            break;
    }
    return {{{-2.2f, 0.3f}, {2.2f, 0.3f}, {2.2f, 0.68f}, {1.95f, 0.82f}, {0.75f, 0.91f}, {-1.55f, 0.95f}, {-2.15f, 0.88f}, {-2.2f, 0.8f}},
            {{0.75f, 0.91f}, {-1.45f, 0.94f}, {-1.0f, 1.42f}, {0.0f, 1.45f}},
            0.08f, 0.33f, 1.35f};
}

// Extrudes a convex (z, y) outline across x from x0 to x1: its two ends take `ends`, each edge
// strip the builder `edgeOf(i)` gives (null leaves the strip out).
template <typename EdgeOf>
void Extrude(const Profile& p, float x0, float x1, MeshBuilder* ends, EdgeOf edgeOf) {
    // The mean of the corners lies inside a convex outline and tells outward from inward below.
    // The outline must not be empty, or this divides by zero; Assemble tests the cabin before it
    // calls.
    glm::vec2 centre(0.0f);
    for (const glm::vec2& q : p) {
        centre += q;
    }
    centre /= static_cast<float>(p.size());
    for (size_t i = 0; i < p.size(); ++i) {
        const glm::vec2 a = p[i];
        const glm::vec2 b = p[(i + 1) % p.size()];
        MeshBuilder* strip = edgeOf(i);
        if (strip == nullptr) {
            continue;
        }
        // The sedan's nose edge from (2.2, 0.3) to (2.2, 0.68) gives (0.38, 0), which already
        // points away from the centre and is kept. An inward result is flipped, so outlines may
        // run either way round.
        glm::vec2 n(b.y - a.y, a.x - b.x);  // perpendicular to the edge in (z, y)
        if (glm::dot(n, (a + b) * 0.5f - centre) < 0.0f) {
            n = -n;
        }
        // The outline stores z first and y second, so the two swap places here and in the corners
        // below.
        const glm::vec3 normal = glm::normalize(glm::vec3(0.0f, n.y, n.x));
        strip->Quad({x0, a.y, a.x}, {x1, a.y, a.x}, {x1, b.y, b.x}, {x0, b.y, b.x}, normal);
    }
    if (ends == nullptr) {
        return;
    }
    // A fan from corner 0 fills the end, which works because the outline is convex: 7 corners give
    // 5 triangles at each end.
    for (size_t i = 1; i + 1 < p.size(); ++i) {
        for (const float x : {x0, x1}) {
            // The end nearer x0 faces -x and the other +x, so x0 must be the smaller.
            const glm::vec3 n(x < (x0 + x1) * 0.5f ? -1.0f : 1.0f, 0.0f, 0.0f);
            ends->Triangle({x, p[0].y, p[0].x}, {x, p[i].y, p[i].x}, {x, p[i + 1].y, p[i + 1].x}, n);
        }
    }
}

}  // namespace

// The match is exact, including case. An unknown name returns false and leaves the output as it
// was.
bool EnumFromName(const std::string& name, Car::Body& out) {
    if (name == "Sedan") {
        out = Car::Body::Sedan;
    } else if (name == "Hatchback") {
        out = Car::Body::Hatchback;
    } else if (name == "Taxi") {
        out = Car::Body::Taxi;
    } else if (name == "Van") {
        out = Car::Body::Van;
    } else {
        return false;
    }
    return true;
}

// Colliders, lamps, door and shadow rely on these sizes, so they must follow the outlines: the
// hatchback's 3.9 is twice 1.95, and its 1.5 is the top of its cabin. The taxi's 1.67 includes the
// roof sign.
glm::vec3 Car::SizeOf(Body body) {
    switch (body) {
        case Body::Hatchback:
            return {1.75f, 1.5f, 3.9f};
        case Body::Van:
            return {2.0f, 2.3f, 5.0f};
        case Body::Taxi:
            return {1.8f, 1.67f, 4.4f};
        case Body::Sedan:
            break;
    }
    return {1.8f, 1.45f, 4.4f};
}

// Awake places the door with this and AssembleDoor takes its length from it, so both agree. The
// hinge is at ground height, which lets the door's mesh use heights above the ground.
void Car::DoorPlace(glm::vec3& hinge, float& length) const {
    const glm::vec3 size = SizeOf(body);
    const float front = body == Body::Van ? 1.75f : body == Body::Hatchback ? 0.5f : 0.7f;
    hinge = {-size.x * 0.5f, 0.0f, front};
    length = body == Body::Van ? 1.0f : 1.05f;
}

void Car::Assemble(PieceAssembly& out) const {
    const Shape shape = ShapeOf(body);
    const glm::vec3 size = SizeOf(body);
    const float hw = size.x * 0.5f;
    const float hl = size.z * 0.5f;
    // A null builder stands for an empty material, and Extrude then leaves those faces out. This
    // pointer is used after further calls to Part, so Part must not move earlier builders.
    MeshBuilder* paintMesh = paint.None() ? nullptr : &out.Part("Paint", paint.Get());
    MeshBuilder* glassMesh = glass.None() ? nullptr : &out.Part("Glass", glass.Get());
    // The lower body: every strip in paint except the underside.
    const size_t lowerBottom = 0;
    Extrude(shape.lower, -hw, hw, paintMesh, [&](size_t i) -> MeshBuilder* {
        if (i == lowerBottom) {
            return nullptr;
        }
        // The van's windscreen is the sloping strip of its single outline.
        return body == Body::Van && i == 3 ? glassMesh : paintMesh;
    });
    if (!shape.cabin.empty()) {
        // The glasshouse: glass sides, windscreen and rear window, a painted roof.
        const float ci = hw - shape.cabinInset;
        // Edge 0 lies on the body and would be hidden, so it is left out.
        Extrude(shape.cabin, -ci, ci, glassMesh, [&](size_t i) -> MeshBuilder* {
            if (i == 0) {
                return nullptr;
            }
            return i == 2 ? paintMesh : glassMesh;
        });
        if (body == Body::Taxi) {
            out.Part("RoofSign", engine::Material::Load("Materials/World/SignWarm"))
                .Box({-0.35f, 1.45f, -0.6f}, {0.35f, 1.67f, -0.3f}, MeshBuilder::kAllButBottom);
        }
    } else if (glassMesh != nullptr) {
        // The van's cab windows, just proud of its sides.
        for (const int side : {-1, 1}) {
            const float x = (hw + 0.01f) * static_cast<float>(side);
            const glm::vec3 n(static_cast<float>(side), 0.0f, 0.0f);
            glassMesh->Quad({x, 1.3f, 0.8f}, {x, 1.3f, 1.85f}, {x, 2.0f, 1.55f}, {x, 2.0f, 0.8f}, n);
        }
    }
    if (!tyre.None()) {
        MeshBuilder& wheels = out.Part("Wheels", tyre.Get());
        const float r = shape.wheelRadius;
        for (const float z : {-shape.wheelBase, shape.wheelBase}) {
            for (const int side : {-1, 1}) {
                const float x = (hw - 0.14f) * static_cast<float>(side);
                // The turn about z lays the prism's axis across the car, and a centre at height r
                // rests the wheel on the ground. On a sedan the tyre spans 0.76 to 0.89 from the
                // middle, just inside the side at 0.9.
                wheels.SetFrame(glm::rotate(glm::translate(glm::mat4(1.0f), {x, r, z}),
                                            glm::radians(90.0f), glm::vec3(0, 0, 1)));
                wheels.Prism({0, 0, 0}, r, -0.13f, 0.13f, 8, true, true);
            }
        }
    }
    if (!trim.None()) {
        MeshBuilder& bumpers = out.Part("Trim", trim.Get());
        const float low = shape.lower[0].y - 0.02f;
        bumpers.Box({-hw - 0.02f, low, hl - 0.08f}, {hw + 0.02f, low + 0.2f, hl + 0.07f}, MeshBuilder::kAllButBottom);
        bumpers.Box({-hw - 0.02f, low, -hl - 0.07f}, {hw + 0.02f, low + 0.2f, -hl + 0.08f}, MeshBuilder::kAllButBottom);
    }
    // Lamps: glowing materials on a driving car, plain lenses on a parked one.
    const char* headPath = driving ? "Materials/World/CarHeadlight" : "Materials/World/MetalLight";
    const char* tailPath = driving ? "Materials/World/CarTaillight" : "Materials/World/CarTailOff";
    // Measured down from the top of the nose: 0.68 - 0.12 = 0.56 on a sedan.
    const float lampY = shape.lower[2].y - 0.12f;
    MeshBuilder& head = out.Part("Headlights", engine::Material::Load(headPath));
    MeshBuilder& tail = out.Part("Taillights", engine::Material::Load(tailPath));
    // Half a turn about y brings panels made for the front to the rear, facing back. It also
    // mirrors x, which is harmless as the two lamps are symmetric.
    tail.SetFrame(glm::rotate(glm::mat4(1.0f), glm::radians(180.0f), glm::vec3(0, 1, 0)));
    for (const float x : {-hw + 0.2f, hw - 0.55f}) {
        head.Panel({x, lampY - 0.07f}, {x + 0.35f, lampY + 0.07f}, hl + 0.005f, {0, 0}, {1, 1});
        tail.Panel({x, lampY - 0.05f}, {x + 0.35f, lampY + 0.09f}, hl + 0.005f, {0, 0}, {1, 1});
    }
    // The van is one box to its full height; other bodies stop at the foot of the windscreen, and
    // a second box covers the cabin.
    const float bodyTop = shape.cabin.empty() ? size.y : shape.lower[4].y;
    out.Collider({0.0f, bodyTop * 0.5f, 0.0f}, {size.x, bodyTop, size.z});
    if (!shape.cabin.empty()) {
        // The cabin's base is its longest stretch, so its two corners give the collider's z range.
        // For a sedan that is -1.45 to 0.75, with heights from 0.91 to 1.45.
        const float z0 = shape.cabin[1].x;
        const float z1 = shape.cabin[0].x;
        out.Collider({0.0f, (bodyTop + size.y) * 0.5f, (z0 + z1) * 0.5f},
                     {size.x - 2.0f * shape.cabinInset, size.y - bodyTop, z1 - z0});
    }
    if (driving) {
        // One light in the middle serves both lamps of a pair, set outside the body.
        out.AddLight({"HeadLights", {0.0f, lampY, hl + 0.4f}, {1.0f, 0.93f, 0.8f, 1.0f}, 1.6f, 14.0f,
                      engine::Material::Load(headPath)});
        out.AddLight({"TailLights", {0.0f, lampY, -hl - 0.3f}, {1.0f, 0.15f, 0.1f, 1.0f}, 0.8f, 4.0f,
                      engine::Material::Load(tailPath)});
    }
}

// Uses the same outline as the body, so the sill and the belt line follow it when the corners
// change.
void Car::AssembleDoor(PieceAssembly& out) const {
    const Shape shape = ShapeOf(body);
    glm::vec3 hinge;
    float length = 0.0f;
    DoorPlace(hinge, length);
    // In the door's own space: the hinge at the origin, the door running back along -z.
    const float sill = shape.lower[0].y + 0.05f;
    // The van's corner 4 is the top of its windscreen, not a belt line, so it needs a height of
    // its own.
    const float belt = body == Body::Van ? 1.25f : shape.lower[4].y;
    if (!paint.None()) {
        out.Part("Paint", paint.Get()).Box({-0.025f, sill, -length}, {0.02f, belt, 0.0f}, MeshBuilder::kAll);
    }
    if (!glass.None()) {
        const float top = body == Body::Van ? 2.0f : SizeOf(body).y - 0.12f;
        // Local x = 0 is the side of the body. A sedan's pane at 0.08 - 0.01 = 0.07 lies 0.01
        // outside the cabin glass, and the van's at -0.03 lies outside the cab window at -0.01.
        const float x = body == Body::Van ? -0.03f : shape.cabinInset - 0.01f;
        out.Part("Glass", glass.Get())
            .Quad({x, belt + 0.02f, -length + 0.05f}, {x, belt + 0.02f, -0.12f}, {x, top, -0.3f}, {x, top, -length + 0.1f},
                  {-1, 0, 0});
    }
    out.Collider({0.0f, (sill + belt) * 0.5f, -length * 0.5f}, {0.08f, belt - sill, length});
}

void Car::Awake() {
    WorldPiece::Awake();
    glm::vec3 hinge;
    float length = 0.0f;
    DoorPlace(hinge, length);
    engine::GameObject* door = engine::GameObject::Create("Door", GetGameObject());
    door->SetLayer(GetGameObject()->Layer());
    door->GetTransform()->SetLocalPosition(hinge);
    door->GetTransform()->SetLocalEulerAngles({0.0f, doorAngle, 0.0f});
    // A separate assembly keeps the door's meshes and collider on the door object, so they turn
    // with it.
    PieceAssembly parts;
    AssembleDoor(parts);
    parts.Emit(door, false);  // a door swings: never batched
    door_ = door;
    // The shadow under the car, sized to its body (kept when the template brings its own).
    auto* shadow = GetComponent<engine::ContactShadow>();
    // A shadow that is already there keeps its ground height, but its size is set below in both
    // cases.
    if (shadow == nullptr) {
        shadow = GetGameObject()->AddComponent<engine::ContactShadow>();
        shadow->SetGroundHeight(GetTransform()->Position().y);
    }
    const glm::vec3 size = SizeOf(body);
    // Half the body's size plus a margin of 0.15: 1.05 by 2.35 for a sedan.
    shadow->SetSize({size.x * 0.5f + 0.15f, size.z * 0.5f + 0.15f});
}
