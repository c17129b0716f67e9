// A screen-space camera maps world x and y to screen pixels, so rays through a touch point hit
// UI-placed colliders right under the finger, at any screen size.
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace {

TEST(CameraScreenSpace, WorldPointsAreScreenPixelsAtEverySize) {
    for (const auto& size : {glm::ivec2(1080, 1920), glm::ivec2(540, 960), glm::ivec2(720, 1600)}) {
        SCOPED_TRACE(size.x);
        engine::Screen::SetNative(size.x, size.y);
        auto* object = engine::GameObject::Create("Main Camera");
        object->GetTransform()->SetPosition({3.0f, 4.0f, -10.0f});
        auto* camera = object->AddComponent<engine::Camera>();
        camera->SetScreenSpace(true);

        const engine::Ray ray = camera->ScreenPointToRay({200.0f, 700.0f});
        EXPECT_NEAR(ray.origin.x, 200.0f, 1e-3f);
        EXPECT_NEAR(ray.origin.y, 700.0f, 1e-3f);
        EXPECT_NEAR(ray.direction.z, 1.0f, 1e-5f);
        const glm::vec3 onCanvas = camera->ScreenToWorldPoint({120.0f, 340.0f, 10.0f});
        EXPECT_NEAR(onCanvas.x, 120.0f, 1e-3f);
        EXPECT_NEAR(onCanvas.y, 340.0f, 1e-3f);
        EXPECT_NEAR(onCanvas.z, 0.0f, 1e-4f);  // the camera stays at z -10
        const glm::vec3 back = camera->WorldToScreenPoint({450.0f, 90.0f, 0.0f});
        EXPECT_NEAR(back.x, 450.0f, 1e-3f);
        EXPECT_NEAR(back.y, 90.0f, 1e-3f);
        engine::World::Get().Clear();
    }
    engine::Screen::SetNative(1080, 1920);
}

}  // namespace
