// Cars: each body has a "Door" child hinged at its front edge on the driver's side, so turning
// it swings the door (and its collider) out; a parked car is dark, static scenery, a driving
// one moves and lights the road at night; every car has a contact shadow of its size.
#include "WorldFixture.h"

#include "engine/render/ContactShadow.h"
#include "engine/render/Material.h"
#include "engine/render/PointLight.h"
#include "engine/scene/Transform.h"
#include "game/world/Car.h"

namespace worldtest {
namespace {

class CarTest : public WorldTest, public testing::WithParamInterface<const char*> {};

TEST_P(CarTest, DoorHingesAtItsFrontEdgeAndSwingsOutwards) {
    engine::GameObject* car =
        Build(std::string(R"({"name": "Car", "components": [{"type": "Car", "body": ")") + GetParam() + "\"}]}");
    const glm::vec3 size = Car::SizeOf(car->GetComponent<Car>()->body);
    engine::GameObject* door = car->FindChildPath("Door");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(car->GetComponent<Car>()->Door(), door);
    EXPECT_NEAR(door->GetTransform()->LocalPosition().x, -size.x * 0.5f, 1e-4f);
    EXPECT_GT(door->GetTransform()->LocalPosition().z, 0.0f) << "the hinge is towards the front";
    ASSERT_FALSE(door->Children().empty());
    const auto doorBoxes = Boxes(door);
    ASSERT_EQ(doorBoxes.size(), 1u);
    for (const auto* r : door->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        EXPECT_FALSE(r->IsStatic());
    }
    // Closed, the door lies along the car's left side; opened 70 degrees its back edge stands out.
    auto doorBack = [&] {
        const glm::vec3 local = doorBoxes[0]->Center() - glm::vec3(0.0f, 0.0f, doorBoxes[0]->Size().z * 0.5f);
        return door->GetTransform()->TransformPoint(local);
    };
    EXPECT_NEAR(doorBack().x, -size.x * 0.5f, 0.05f);
    door->GetTransform()->SetLocalEulerAngles({0.0f, 70.0f, 0.0f});
    EXPECT_LT(doorBack().x, -size.x * 0.5f - 0.8f);
    // The body's own colliders stay with the car.
    EXPECT_GE(Boxes(car).size(), 1u);
    const auto* shadow = car->GetComponent<engine::ContactShadow>();
    ASSERT_NE(shadow, nullptr);
    EXPECT_GT(shadow->Size().y, size.z * 0.5f);
    EXPECT_GT(shadow->Size().x, size.x * 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Bodies, CarTest, testing::Values("Sedan", "Hatchback", "Taxi", "Van"));

TEST(CarSizes, BodiesAreTheSizesOfRealCars) {
    for (const Car::Body body : {Car::Body::Sedan, Car::Body::Hatchback, Car::Body::Taxi, Car::Body::Van}) {
        const glm::vec3 s = Car::SizeOf(body);
        EXPECT_GT(s.x, 1.5f);
        EXPECT_LT(s.x, 2.2f);
        EXPECT_GT(s.z, 3.5f);
        EXPECT_LT(s.z, 5.5f);
        EXPECT_GT(s.y, 1.3f);
        EXPECT_LT(s.y, 2.5f);
    }
}

class CarLightsTest : public WorldTest {};

TEST_F(CarLightsTest, ParkedCarsAreDarkStaticSceneryAndDrivingCarsLightUpAtNight) {
    engine::GameObject* parked = Build(R"({"components": [{"type": "Car"}]})");
    EXPECT_TRUE(parked->GetComponentsInChildren<engine::PointLight>(true).empty());
    for (const auto* r : parked->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (r->GetGameObject()->Parent() == parked) {
            EXPECT_TRUE(r->IsStatic()) << r->GetGameObject()->Name();
        }
    }
    engine::GameObject* driving = Build(R"({"components": [{"type": "Car", "driving": true, "doorAngle": 30}]})");
    const auto lights = driving->GetComponentsInChildren<engine::PointLight>(true);
    ASSERT_EQ(lights.size(), 2u);
    for (const auto* r : driving->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        EXPECT_FALSE(r->IsStatic()) << r->GetGameObject()->Name();
    }
    EXPECT_NEAR(driving->FindChildPath("Door")->GetTransform()->LocalEulerAngles().y, 30.0f, 1e-3f);
    // The lamps are the shared glowing materials, so the night switch lights them with the rest.
    const auto head = engine::Material::Load("Materials/World/CarHeadlight");
    EXPECT_EQ(lights[0]->EmissionOf(), head);
    EXPECT_EQ(driving->FindChildPath("Headlights")->GetComponent<engine::MeshRenderer>()->SharedMaterial(), head);
    const bool was = head->IsKeywordEnabled("_EMISSION");
    head->DisableKeyword("_EMISSION");
    EXPECT_FALSE(lights[0]->Shining());
    head->EnableKeyword("_EMISSION");
    EXPECT_TRUE(lights[0]->Shining());
    if (!was) {
        head->DisableKeyword("_EMISSION");
    }
    EXPECT_NE(parked->FindChildPath("Headlights")->GetComponent<engine::MeshRenderer>()->SharedMaterial(), head);
}

}  // namespace
}  // namespace worldtest
