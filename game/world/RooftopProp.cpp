/*
 * Builds one of four small roof props from boxes, prisms and cones, with an optional box collider.
 * The work sits in the static AddShape, which takes the kind, place and materials as arguments, so
 * it can be used without a RooftopProp; Assemble passes it the piece's own fields. Main masses go
 * to the body's part and finer pieces to the detail's part, and heights are measured up from the
 * foot.
 */
#include "game/world/RooftopProp.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/world/WorldFields.h"

namespace {
const bool rooftopPropRegistered = engine::ComponentRegistry::Register<RooftopProp>("RooftopProp", [](auto& t) {
    t.Custom("kind", WorldFields::Named<RooftopProp>(&RooftopProp::kind, "WaterTank, Vent, AcUnit, Antenna"))
        .Field("body", &RooftopProp::body)
        .Field("detail", &RooftopProp::detail)
        .Field("seed", &RooftopProp::seed);
});
}  // namespace

// An unknown name returns false and leaves `out` unchanged.
bool EnumFromName(const std::string& name, RooftopProp::Kind& out) {
    if (name == "WaterTank") {
        out = RooftopProp::Kind::WaterTank;
    } else if (name == "Vent") {
        out = RooftopProp::Kind::Vent;
    } else if (name == "AcUnit") {
        out = RooftopProp::Kind::AcUnit;
    } else if (name == "Antenna") {
        out = RooftopProp::Kind::Antenna;
    } else {
        return false;
    }
    return true;
}

// An empty body leaves out the whole prop, its detail and collider included. An empty detail only
// sends the finer pieces into the body's part.
void RooftopProp::AddShape(PieceAssembly& out, Kind kind, const glm::vec3& at, const MaterialSlot& body,
                           const MaterialSlot& detail, bool collider) {
    if (body.None()) {
        return;
    }
    // Both builders are used side by side below, so this reference has to stay valid across the
    // second call to Part.
    MeshBuilder& main = out.Part("Props", body.Get());
    MeshBuilder* fine = detail.None() ? &main : &out.Part("PropDetails", detail.Get());
    switch (kind) {
        case Kind::WaterTank: {
            const float legs = 1.3f;
            const float r = 1.1f;
            for (int i = 0; i < 4; ++i) {
                // The low bit of i picks the x side and the high bit the z side, which gives each
                // corner one leg.
                const float x = (i % 2 == 0 ? -0.7f : 0.7f);
                const float z = (i / 2 == 0 ? -0.7f : 0.7f);
                fine->Box(at + glm::vec3(x - 0.07f, 0.0f, z - 0.07f), at + glm::vec3(x + 0.07f, legs, z + 0.07f),
                          MeshBuilder::kSides);
            }
            fine->Box(at + glm::vec3(-0.95f, legs - 0.12f, -0.95f), at + glm::vec3(0.95f, legs, 0.95f), MeshBuilder::kAll);
            main.Prism(at, r, legs, legs + 2.0f, 8, false, true);
            // The lid starts 0.08 m wider than the tank to form an eave and narrows to a point at
            // 4.0 m.
            main.Frustum(at, r + 0.08f, legs + 2.0f, 0.0f, legs + 2.7f, 8, true);
            if (collider) {
                // One box from the foot to the lid's tip, 4.0 m high, so the space between the
                // legs is solid as well.
                out.Collider(at + glm::vec3(0.0f, (legs + 2.7f) * 0.5f, 0.0f), {2.2f, legs + 2.7f, 2.2f});
            }
            break;
        }
        case Kind::Vent:
            main.Prism(at, 0.22f, 0.0f, 0.9f, 6, false);
            fine->Frustum(at, 0.42f, 0.9f, 0.05f, 1.15f, 6, true);
            if (collider) {
                out.Collider(at + glm::vec3(0.0f, 0.575f, 0.0f), {0.8f, 1.15f, 0.8f});
            }
            break;
        case Kind::AcUnit:
            main.Box(at + glm::vec3(-0.5f, 0.0f, -0.4f), at + glm::vec3(0.5f, 0.75f, 0.4f), MeshBuilder::kAllButBottom);
            // The fan: a dark disc standing just off the top.
            fine->Prism(at, 0.3f, 0.75f, 0.78f, 8, true);
            if (collider) {
                // The height is 0.78 rather than 0.75 to take in the fan disc.
                out.Collider(at + glm::vec3(0.0f, 0.39f, 0.0f), {1.0f, 0.78f, 0.8f});
            }
            break;
        case Kind::Antenna:
            fine->Prism(at, 0.05f, 0.0f, 3.2f, 5, true);
            // The bars get shorter upwards: 1.4 m wide at 1.8 m, 1.0 m at 2.3 m and 0.6 m at 2.8
            // m.
            for (int i = 0; i < 3; ++i) {
                const float y = 1.8f + 0.5f * static_cast<float>(i);
                const float half = 0.7f - 0.2f * static_cast<float>(i);
                fine->Box(at + glm::vec3(-half, y, -0.025f), at + glm::vec3(half, y + 0.05f, 0.025f), MeshBuilder::kAll);
            }
            if (collider) {
                // The collider follows the mast alone; the cross bars stick out of it.
                out.Collider(at + glm::vec3(0.0f, 1.6f, 0.0f), {0.12f, 3.2f, 0.12f});
            }
            break;
    }
}

void RooftopProp::Assemble(PieceAssembly& out) const { AddShape(out, kind, glm::vec3(0.0f), body, detail, true); }
