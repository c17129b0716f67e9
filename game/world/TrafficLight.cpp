/*
 * Builds a traffic light from a pole, an optional arm and two signal heads, and registers its
 * template fields. Assemble() first settles where the heads hang, then models one head in its own
 * space and places it twice through a frame matrix. The state picks which lamp gets its bright
 * material; the other two share a dark lens part.
 */
#include "game/world/TrafficLight.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "game/world/WorldFields.h"

namespace {
const bool trafficLightRegistered = engine::ComponentRegistry::Register<TrafficLight>("TrafficLight", [](auto& t) {
    using F = WorldFields;
    t.Custom("height", F::InRange<TrafficLight>(&TrafficLight::height, 1.5f, 10.0f))
        .Custom("arm", F::InRange<TrafficLight>(&TrafficLight::arm, 0.0f, 12.0f))
        .Custom("state", F::Named<TrafficLight>(&TrafficLight::state, "Red, Amber, Green"))
        .Field("pole", &TrafficLight::pole)
        .Field("seed", &TrafficLight::seed);
});

// Both arrays are indexed by State cast to int, so their order must follow the enum's Red, Amber,
// Green.
const char* const kLampMaterials[3] = {"Materials/World/TrafficRed", "Materials/World/TrafficAmber",
                                       "Materials/World/TrafficGreen"};
const char* const kLampParts[3] = {"LampRed", "LampAmber", "LampGreen"};
}  // namespace

bool EnumFromName(const std::string& name, TrafficLight::State& out) {
    if (name == "Red") {
        out = TrafficLight::State::Red;
    } else if (name == "Amber") {
        out = TrafficLight::State::Amber;
    } else if (name == "Green") {
        out = TrafficLight::State::Green;
    } else {
        return false;
    }
    return true;
}

void TrafficLight::Assemble(PieceAssembly& out) const {
    MeshBuilder& metal = out.Part("Pole", pole.Get());
    metal.Prism({0, 0, 0}, 0.07f, 0.0f, height + 0.1f, 6, true);
    const float top = height - 0.05f;
    // This is the foot of the 0.95 tall housing: with height 3.2 it lies at 2.2 and the housing
    // ends at 3.15.
    glm::vec3 at(0.0f, top - 0.95f, 0.0f);
    if (arm > 0.0f) {
        metal.Box({0.0f, height - 0.06f, -0.05f}, {arm, height + 0.04f, 0.05f}, MeshBuilder::kAll);
        at = {arm - 0.2f, top - 0.95f, 0.0f};
    }
    // Two heads back to back; lamps top to bottom red, amber, green.
    const int lit = static_cast<int>(state);
    for (int facing = 0; facing < 2; ++facing) {
        // The second pass turns the same coordinates half round the pole's axis, so the housing's
        // front at z 0.26 lands at -0.26.
        const glm::mat4 frame = glm::rotate(glm::translate(glm::mat4(1.0f), at), glm::radians(facing * 180.0f),
                                            glm::vec3(0, 1, 0));
        MeshBuilder& housing = out.Part("Pole", pole.Get());
        housing.SetFrame(frame);
        housing.Box({-0.17f, 0.0f, 0.03f}, {0.17f, 0.95f, 0.26f}, MeshBuilder::kAll);
        for (int lamp = 0; lamp < 3; ++lamp) {
            // Lens centres come out at 0.78, 0.47 and 0.16 above the housing's foot.
            const float y = 0.78f - 0.31f * static_cast<float>(lamp);
            housing.Box({-0.13f, y + 0.1f, 0.26f}, {0.13f, y + 0.13f, 0.42f}, MeshBuilder::kAll);  // visor
            MeshBuilder& glass = lamp == lit ? out.Part(kLampParts[lamp], engine::Material::Load(kLampMaterials[lamp]))
                                             : out.Part("LampOff", engine::Material::Load("Materials/World/TrafficLensOff"));
            // Both heads put their dark lenses into LampOff, so the frame has to be set again
            // before each panel.
            glass.SetFrame(frame);
            glass.Panel({-0.1f, y - 0.1f}, {0.1f, y + 0.1f}, 0.265f, {0, 0}, {1, 1});
        }
    }
    out.Collider({0.0f, height * 0.5f, 0.0f}, {0.2f, height, 0.2f});
    out.Collider(at + glm::vec3(0.0f, 0.475f, 0.0f), {0.36f, 0.95f, 0.6f});
}
