/*
 * Builds a street lamp from a few dimensions and registers the template fields that set them, with
 * their allowed ranges. Assemble() raises the pole, then branches on style to add either a hood at
 * the end of an arm or a lantern on the pole. Both branches leave the lamp's position in one
 * local, from which the light is placed at the end.
 */
#include "game/world/StreetLamp.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "game/world/WorldFields.h"

namespace {
const bool streetLampRegistered = engine::ComponentRegistry::Register<StreetLamp>("StreetLamp", [](auto& t) {
    using F = WorldFields;
    t.Custom("height", F::InRange<StreetLamp>(&StreetLamp::height, 1.0f, 20.0f))
        .Custom("arm", F::InRange<StreetLamp>(&StreetLamp::arm, 0.0f, 6.0f))
        .Custom("style", F::Named<StreetLamp>(&StreetLamp::style, "Arm, Post"))
        .Custom("range", F::InRange<StreetLamp>(&StreetLamp::range, 0.0f, 100.0f))
        .Custom("intensity", F::InRange<StreetLamp>(&StreetLamp::intensity, 0.0f, 20.0f))
        .Field("lightColor", &StreetLamp::lightColor)
        .Field("pole", &StreetLamp::pole)
        .Field("glow", &StreetLamp::glow)
        .Field("seed", &StreetLamp::seed);
});
}  // namespace

// Matching is exact and case-sensitive; an unknown name returns false and leaves out as it was.
bool EnumFromName(const std::string& name, StreetLamp::Style& out) {
    if (name == "Arm") {
        out = StreetLamp::Style::Arm;
    } else if (name == "Post") {
        out = StreetLamp::Style::Post;
    } else {
        return false;
    }
    return true;
}

void StreetLamp::Assemble(PieceAssembly& out) const {
    MeshBuilder& metal = out.Part("Pole", pole.Get());
    metal.Prism({0, 0, 0}, 0.17f, 0.0f, 0.55f, 8, true);
    metal.Prism({0, 0, 0}, 0.08f, 0.55f, height, 6, true);
    glm::vec3 head;
    // An arm of length 0 leaves no place for the hood, so an Arm lamp then gets the lantern as
    // well.
    if (style == Style::Arm && arm > 0.0f) {
        metal.Box({-0.05f, height - 0.12f, -0.05f}, {0.05f, height - 0.02f, arm}, MeshBuilder::kAll);
        // The head: a flat hood over a glowing glass underneath.
        const glm::vec3 lo(-0.18f, height - 0.26f, arm - 0.3f);
        const glm::vec3 hi(0.18f, height - 0.06f, arm + 0.22f);
        metal.Box(lo, hi, MeshBuilder::kAllButBottom);
        // With height 5.5 the hood's underside is at 5.24 and the light, 0.15 lower, at 5.09, just
        // under the glass.
        head = {0.0f, lo.y, arm - 0.04f};
        if (!glow.None()) {
            MeshBuilder& glass = out.Part("Glow", glow.Get());
            glass.Box({lo.x + 0.03f, lo.y - 0.06f, lo.z + 0.03f}, {hi.x - 0.03f, lo.y, hi.z - 0.03f},
                      MeshBuilder::kBottom | MeshBuilder::kSides);
        }
    } else {
        // A lantern on top of the post.
        metal.Frustum({0, 0, 0}, 0.12f, height, 0.3f, height + 0.1f, 6, true);
        if (!glow.None()) {
            out.Part("Glow", glow.Get()).Frustum({0, 0, 0}, 0.22f, height + 0.1f, 0.26f, height + 0.6f, 6, false);
        }
        metal.Frustum({0, 0, 0}, 0.32f, height + 0.6f, 0.0f, height + 0.85f, 6, true);
        // The middle of the lantern glass, which spans height + 0.1 to height + 0.6.
        head = {0.0f, height + 0.35f, 0.0f};
    }
    out.Collider({0.0f, height * 0.5f, 0.0f}, {0.3f, height, 0.3f});
    if (range > 0.0f && intensity > 0.0f) {
        out.AddLight({"Light", head - glm::vec3(0.0f, 0.15f, 0.0f), lightColor, intensity, range, glow.Get()});
    }
}
