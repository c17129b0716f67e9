// Camera maths: projection of world points to screen pixels and back, and rays through screen
// points, for perspective and orthographic cameras at several poses.
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "unit/render/RenderFixture.h"

namespace {

using engine::Camera;
using engine::GameObject;

// Checks the camera's conversions between world points, screen pixels and rays against hand-worked
// geometry and against each other. Most tests build a camera for each entry of kPoses through
// MakeCamera and repeat the same checks, so a result must not depend on where the camera stands or
// how it is turned. Screen points are in pixels of a 1080 by 1920 screen with y upwards and the
// centre at (540, 960), and their z is the depth in front of the camera.
struct Pose {
    glm::vec3 position;
    glm::vec3 euler;
};

// Goes from no movement, through a shift, to pitch with yaw, a yaw beyond 180 degrees and finally
// a roll, so that an error in the order of rotations shows up.
const Pose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}},
    {{0, 1, -10}, {0, 0, 0}},
    {{3, 2, -4}, {20, 35, 0}},
    {{-5, 10, 7}, {60, 200, 0}},
    {{1, -2, 3}, {-15, 90, 10}},
};

class CameraTest : public rendertest::RenderFixture {
protected:
    // Cameras are added to the world and not removed here, so a test that loops over poses gathers
    // several. That does no harm, as each is used through its own pointer.
    Camera* MakeCamera(const Pose& pose, float fov = 60.0f) {
        GameObject* object = GameObject::Create("Camera");
        object->GetTransform()->SetPosition(pose.position);
        object->GetTransform()->SetEulerAngles(pose.euler);
        Camera* camera = object->AddComponent<Camera>();
        camera->SetFieldOfView(fov);
        return camera;
    }
};

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTest, PointStraightAheadProjectsToTheScreenCentreAtItsDistance) {
    for (const Pose& pose : kPoses) {
        Camera* camera = MakeCamera(pose);
        const engine::Transform* t = camera->GetTransform();
        for (const float distance : {0.5f, 7.0f, 400.0f}) {
            const glm::vec3 screen = camera->WorldToScreenPoint(t->Position() + t->Forward() * distance);
            EXPECT_NEAR(screen.x, 540.0f, 0.05f);
            EXPECT_NEAR(screen.y, 960.0f, 0.05f);
            // The tolerance is relative, because float error grows with the distance: 0.04 at 400
            // but 0.00005 at 0.5.
            EXPECT_NEAR(screen.z, distance, distance * 1e-4f);
        }
    }
}

TEST_F(CameraTest, RayThroughTheCentreLooksForwardFromTheNearPlane) {
    for (const Pose& pose : kPoses) {
        Camera* camera = MakeCamera(pose);
        const engine::Transform* t = camera->GetTransform();
        const engine::Ray ray = camera->ScreenPointToRay({540.0f, 960.0f});
        ExpectNear(ray.direction, t->Forward(), 1e-4f);
        // Rays start on the near plane and not at the camera's position, so a distance along one
        // is counted from there.
        ExpectNear(ray.origin, t->Position() + t->Forward() * camera->NearClip(), 1e-3f);
    }
}

TEST_F(CameraTest, CameraAxesMapToScreenDirections) {
    // Right of the camera is right on screen (+x), up is up (+y), whatever the pose.
    for (const Pose& pose : kPoses) {
        Camera* camera = MakeCamera(pose);
        const engine::Transform* t = camera->GetTransform();
        // The steps to the right and up start 10 units ahead, where the depth is positive and the
        // projection is well defined.
        const glm::vec3 ahead = t->Position() + t->Forward() * 10.0f;
        const glm::vec3 right = camera->WorldToScreenPoint(ahead + t->Right());
        const glm::vec3 up = camera->WorldToScreenPoint(ahead + t->Up());
        // Asks for more than a whole pixel, so that rounding noise cannot pass for movement, while
        // the other axis must stay at the centre.
        EXPECT_GT(right.x, 540.0f + 1.0f);
        EXPECT_NEAR(right.y, 960.0f, 0.05f);
        EXPECT_GT(up.y, 960.0f + 1.0f);
        EXPECT_NEAR(up.x, 540.0f, 0.05f);
    }
}

TEST_F(CameraTest, WorldPlusXIsRightOfCentreForAnUnturnedCamera) {
    Camera* camera = MakeCamera({{0, 0, -10}, {0, 0, 0}});
    EXPECT_GT(camera->WorldToScreenPoint({1, 0, 0}).x, 540.0f);
    EXPECT_LT(camera->WorldToScreenPoint({-1, 0, 0}).x, 540.0f);
}

TEST_F(CameraTest, FieldOfViewIsVerticalAndTheAspectWidensIt) {
    // The top edge of the view is tan(fov/2) × distance above the axis; the right edge is that
    // times the aspect ratio across.
    Camera* camera = MakeCamera({{0, 0, 0}, {0, 0, 0}}, 60.0f);
    // tan(30°) × 10 is about 5.77, the half height at depth 10. The half width is that times
    // 0.5625, about 3.25.
    const float half = std::tan(glm::radians(30.0f)) * 10.0f;
    const glm::vec3 top = camera->WorldToScreenPoint({0, half, 10});
    const glm::vec3 right = camera->WorldToScreenPoint({half * 1080.0f / 1920.0f, 0, 10});
    EXPECT_NEAR(top.y, 1920.0f, 0.1f);
    EXPECT_NEAR(right.x, 1080.0f, 0.1f);

    // The vertical angle stays fixed, so half keeps its value and the half width grows to about
    // 5.77 × 1.78 = 10.26.
    engine::Screen::SetResolution(1920, 1080);  // the aspect follows the render resolution
    const glm::vec3 wide = camera->WorldToScreenPoint({half * 1920.0f / 1080.0f, half, 10});
    EXPECT_NEAR(wide.x, 1920.0f, 0.1f);
    EXPECT_NEAR(wide.y, 1080.0f, 0.1f);
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    // Takes in two opposite corners of the screen and depths from 0.3 to 250.
    const glm::vec3 screens[] = {{0, 0, 1}, {1080, 1920, 5}, {100, 1500, 0.3f}, {777, 33, 250}};
    for (const Pose& pose : kPoses) {
        Camera* camera = MakeCamera(pose, 45.0f);
        for (const glm::vec3& s : screens) {
            const glm::vec3 world = camera->ScreenToWorldPoint(s);
            // The allowance grows with depth, from about 0.02 near the camera to 0.045 at 250.
            ExpectNear(camera->WorldToScreenPoint(world), s, 0.02f + s.z * 1e-4f);
        }
        const glm::vec3 world(2.0f, -1.0f, 4.0f);
        const glm::vec3 s = camera->WorldToScreenPoint(world);
        // The way back is checked only for a point in front of the camera, where its depth is
        // positive.
        if (s.z > 0.0f) {
            ExpectNear(camera->ScreenToWorldPoint(s), world, 1e-3f);
        }
    }
}

TEST_F(CameraTest, RaysPassThroughTheWorldPointsOfTheirScreenPoint) {
    for (const Pose& pose : kPoses) {
        Camera* camera = MakeCamera(pose);
        const glm::vec2 point(900.0f, 300.0f);
        const engine::Ray ray = camera->ScreenPointToRay(point);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        const glm::vec3 far = camera->ScreenToWorldPoint({point.x, point.y, 50.0f});
        // Measured from the ray's own origin on the near plane. The far point lies at depth 50
        // under the same pixel, so the two directions must agree.
        const glm::vec3 toFar = glm::normalize(far - ray.origin);
        ExpectNear(toFar, ray.direction, 1e-4f);
    }
}

TEST_F(CameraTest, ProjectionMatrixAgreesWithWorldToScreenPoint) {
    // The GL path (matrices) and the maths path must put a point on the same pixel.
    for (const bool orthographic : {false, true}) {
        Camera* camera = MakeCamera({{3, 2, -4}, {20, 35, 0}});
        camera->SetOrthographic(orthographic);
        const glm::vec3 world = camera->ScreenToWorldPoint({200.0f, 1400.0f, 12.0f});
        const glm::vec4 clip = camera->ViewProjectionMatrix() * glm::vec4(world, 1.0f);
        // Dividing by w applies the perspective; the result runs from -1 to 1 across the view.
        const glm::vec3 ndc = glm::vec3(clip) / clip.w;
        // Maps -1 to 1 onto 0 to 1080. Pixel 200 corresponds to about -0.63, and (-0.63 + 1) × 0.5
        // × 1080 gives about 200 again.
        EXPECT_NEAR((ndc.x + 1.0f) * 0.5f * 1080.0f, 200.0f, 0.05f);
        EXPECT_NEAR((ndc.y + 1.0f) * 0.5f * 1920.0f, 1400.0f, 0.05f);
        // Strictly between -1 and 1 means that the point lies between the near and far planes and
        // would not be clipped.
        EXPECT_GT(ndc.z, -1.0f);
        EXPECT_LT(ndc.z, 1.0f);
    }
}

TEST_F(CameraTest, OrthographicViewHasNoPerspective) {
    Camera* camera = MakeCamera({{0, 0, -10}, {0, 0, 0}});
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(4.0f);
    // The same offset lands on the same pixel at any distance; orthographicSize is half the height.
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 4, 0}).y, 1920.0f, 0.05f);
    // The point is now 100 units from the camera instead of 10, yet it lands on the same top edge.
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 4, 90}).y, 1920.0f, 0.05f);
    const engine::Ray a = camera->ScreenPointToRay({0.0f, 0.0f});
    const engine::Ray b = camera->ScreenPointToRay({1080.0f, 1920.0f});
    ExpectNear(a.direction, {0, 0, 1}, 1e-5f);
    ExpectNear(b.direction, {0, 0, 1}, 1e-5f);
    // The rays leave from the bottom and top of the screen, so their origins are a full view
    // height apart: 2 × 4 = 8.
    EXPECT_NEAR(b.origin.y - a.origin.y, 8.0f, 1e-4f);
}

TEST_F(CameraTest, PointsBehindTheCameraReportNegativeDepth) {
    Camera* camera = MakeCamera({{0, 0, 0}, {0, 0, 0}});
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -5}).z, 0.0f);
    // Depth is signed, so callers can tell a point behind the camera by its z; its x and y alone
    // do not show it.
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, -5}).z, -5.0f, 1e-4f);
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    // Created first but left untagged, so creation order alone must not make it the main camera.
    Camera* other = MakeCamera({{0, 0, 0}, {0, 0, 0}});
    Camera* main = MakeCamera({{1, 0, 0}, {0, 0, 0}});
    main->GetGameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), main);
    main->SetEnabled(false);
    // The untagged camera is still enabled, but it must not take over when the tagged one is off.
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_NE(other, nullptr);
}

}  // namespace
