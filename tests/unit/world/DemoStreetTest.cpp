// The demonstration street seen from the first stage's camera: it has the street's parts
// (eight and more buildings of three to ten storeys, pavements, a crossing, lamps, trees, signs,
// parked cars, a café, a skyline and the sniper's roof), the camera looks down onto it from
// the catalogue's height at the distance a mission needs, every spawn marker stands in plain
// view on a pavement or the road, and the whole street keeps to its budget of corners and
// materials.
#include <map>
#include <set>

#include "WorldFixture.h"

#include "engine/physics/Physics.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Transform.h"
#include "game/shoot/StagesData.h"
#include "game/world/Building.h"
#include "game/world/Car.h"
#include "game/world/CafeTerrace.h"
#include "game/world/Crossing.h"
#include "game/world/ShopSign.h"
#include "game/world/Sidewalk.h"
#include "game/world/SniperRooftop.h"
#include "game/world/StreetLamp.h"
#include "game/world/Tree.h"

namespace worldtest {
namespace {

class DemoStreetTest : public WorldTest {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(540, 960);
        const auto catalogue = StagesData::FromJson(*engine::Resources::LoadJson(StagesData::ResourcePath), "Config/StagesData.json");
        const BaseStage* first = catalogue.GetStageData(1);
        ASSERT_NE(first, nullptr);
        stage_ = *first;
        engine::GameObject* eye = engine::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->GetTransform()->SetLocalPosition(stage_.cameraPos);
        eye->GetTransform()->SetLocalEulerAngles(stage_.cameraAngle);
        camera_ = eye->AddComponent<engine::Camera>();
        camera_->SetFieldOfView(stage_.cameraIniteFieldView);
        street_ = engine::Prefab::Instantiate("StageConfig/Objects/DemoStreet");
    }

    BaseStage stage_;
    engine::Camera* camera_ = nullptr;
    engine::GameObject* street_ = nullptr;
};

TEST_F(DemoStreetTest, HasEveryPartOfAStreet) {
    EXPECT_EQ(street_->Name(), "DemoStreet");
    int midRise = 0;
    int signs = 0;
    for (const auto* b : street_->GetComponentsInChildren<Building>(true)) {
        midRise += b->storeys >= 3 && b->storeys <= 10 && !b->simple;
        signs += !b->sign.empty();
    }
    EXPECT_GE(midRise, 8);
    EXPECT_GE(signs + static_cast<int>(street_->GetComponentsInChildren<ShopSign>(true).size()), 6);
    int skyline = 0;
    for (const auto* b : street_->GetComponentsInChildren<Building>(true)) {
        skyline += b->simple;
    }
    EXPECT_GE(skyline, 10);
    EXPECT_GE(street_->GetComponentsInChildren<Sidewalk>(true).size(), 2u);
    EXPECT_GE(street_->GetComponentsInChildren<Crossing>(true).size(), 1u);
    EXPECT_GE(street_->GetComponentsInChildren<StreetLamp>(true).size(), 10u);
    EXPECT_GE(street_->GetComponentsInChildren<Tree>(true).size(), 6u);
    EXPECT_GE(street_->GetComponentsInChildren<CafeTerrace>(true).size(), 1u);
    EXPECT_EQ(street_->GetComponentsInChildren<SniperRooftop>(true).size(), 1u);
    int parked = 0;
    for (const auto* car : street_->GetComponentsInChildren<Car>(true)) {
        parked += !car->driving;
    }
    EXPECT_GE(parked, 4);
}

TEST_F(DemoStreetTest, TheCameraLooksDownOntoTheStreetFromAMissionsHeightAndDistance) {
    const glm::vec3 eye = stage_.cameraPos;
    EXPECT_GE(eye.y, 10.0f);
    EXPECT_LE(eye.y, 20.0f);
    // The camera stands just behind the rooftop's parapet, above its roof.
    const auto* roof = street_->GetComponentsInChildren<SniperRooftop>(true).front();
    const glm::vec3 front = roof->GetTransform()->Position();
    EXPECT_GT(eye.y, front.y + roof->height + roof->parapet);
    EXPECT_LT(std::abs(eye.z - front.z), 1.5f);
    EXPECT_LT(eye.z, front.z);
    // Through the screen's centre the camera sees the street's far side 30 to 80 m away.
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(camera_->ScreenPointToRay({270, 480}), hit, 200.0f));
    EXPECT_GE(hit.distance, 30.0f);
    EXPECT_LE(hit.distance, 80.0f);
    EXPECT_NE(hit.GetGameObject()->GetComponent<Building>(), nullptr) << hit.GetGameObject()->Name();
}

TEST_F(DemoStreetTest, SpawnMarkersStandInPlainViewOnPavementsAndTheRoad) {
    const engine::GameObject* spawns = street_->FindChildPath("Spawns");
    ASSERT_NE(spawns, nullptr);
    for (const char* kind : {"EnemySpawn", "PersonSpawn"}) {
        for (int i = 1; i <= 8; ++i) {
            const std::string name = kind + std::to_string(i);
            SCOPED_TRACE(name);
            const engine::GameObject* marker = street_->FindDescendant(name);
            ASSERT_NE(marker, nullptr);
            EXPECT_TRUE(marker->Components().size() == 1) << "a marker is a transform only";
            const glm::vec3 feet = marker->GetTransform()->Position();
            // Standing on something: the ray down from above meets the ground at the marker's feet.
            engine::RaycastHit ground;
            ASSERT_TRUE(engine::Physics::Raycast(engine::Ray(feet + glm::vec3(0, 0.5f, 0), {0, -1, 0}), ground, 2.0f));
            EXPECT_NEAR(ground.point.y, feet.y, 0.03f) << ground.GetGameObject()->Name();
            // A person's chest and head there are on screen and nothing stands between.
            for (const float height : {1.0f, 1.6f}) {
                const glm::vec3 target = feet + glm::vec3(0, height, 0);
                const glm::vec3 screen = camera_->WorldToScreenPoint(target);
                EXPECT_GT(screen.z, 0.0f);
                EXPECT_GE(screen.x, 20.0f);
                EXPECT_LT(screen.x, 520.0f);
                EXPECT_GE(screen.y, 20.0f);
                EXPECT_LT(screen.y, 940.0f);
                const glm::vec3 from = camera_->GetTransform()->Position();
                engine::RaycastHit blocked;
                const bool hitSomething =
                    engine::Physics::Raycast(engine::Ray(from, target - from), blocked, glm::distance(from, target) - 0.05f);
                EXPECT_FALSE(hitSomething) << "hidden behind " << (hitSomething ? blocked.GetGameObject()->Name() : "");
            }
        }
    }
}

TEST_F(DemoStreetTest, TheWholeStreetKeepsToItsBudget) {
    // Corners in all, and the materials the static batcher will merge into one draw each.
    const size_t corners = Vertices(street_);
    std::set<const engine::Material*> materials;
    size_t renderers = 0;
    for (const auto* r : street_->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        ++renderers;
        if (r->IsStatic()) {
            materials.insert(r->SharedMaterial().get());
        }
    }
    if (std::getenv("WORLD_MATERIALS")) {
        std::map<std::string, int> uses;
        for (const auto* r : street_->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            uses[r->GetGameObject()->Name() + " " + std::to_string(reinterpret_cast<std::uintptr_t>(r->SharedMaterial().get()) % 100000)]++;
        }
        for (const auto& [k, v] : uses) std::cout << k << " " << v << "\n";
    }
    std::cout << "demo street: " << corners << " corners, " << renderers << " renderers, " << materials.size()
              << " static materials\n";
    EXPECT_LT(corners, 150000u);
    EXPECT_LT(materials.size(), 64u);
}

}  // namespace
}  // namespace worldtest
