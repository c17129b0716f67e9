// The view's planes on the CPU: boxes and spheres inside, across and beyond the view, and the
// world box of a turned, scaled local box.
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Frustum.h"
#include "unit/render/RenderFixture.h"

namespace {

using engine::Frustum;

// A camera at the origin looking along +z, 90° wide and tall, seeing 1 to 100.
Frustum View() { return Frustum(glm::perspectiveLH_NO(glm::radians(90.0f), 1.0f, 1.0f, 100.0f)); }

struct BoxCase {
    glm::vec3 centre;
    glm::vec3 half;
    bool inside;
};

TEST(FrustumTest, BoxesInsideAcrossAndBeyondThePlanes) {
    const Frustum view = View();
    const BoxCase cases[] = {
        {{0, 0, 10}, {1, 1, 1}, true},       // straight ahead
        {{0, 0, -10}, {1, 1, 1}, false},     // behind
        {{0, 0, 0.2f}, {1.0f, 1.0f, 1.0f}, true},  // reaching past the near plane
        {{0, 0, 0.2f}, {0.1f, 0.1f, 0.1f}, false}, // wholly before it
        {{0, 0, 150}, {10, 10, 10}, false},  // beyond the far plane
        {{0, 0, 105}, {10, 10, 10}, true},   // across it
        {{20, 0, 10}, {1, 1, 1}, false},     // off to the right (edge at x = z)
        {{11.5f, 0, 10}, {2, 1, 1}, true},   // straddling the right edge
        {{0, -30, 10}, {1, 1, 1}, false},    // far below
    };
    for (const BoxCase& c : cases) {
        EXPECT_EQ(view.MayContain(c.centre, c.half), c.inside) << c.centre.x << " " << c.centre.y << " " << c.centre.z;
    }
}

TEST(FrustumTest, Spheres) {
    const Frustum view = View();
    EXPECT_TRUE(view.MayContainSphere({0, 0, 50}, 1));
    EXPECT_FALSE(view.MayContainSphere({0, 0, -5}, 1));
    EXPECT_TRUE(view.MayContainSphere({0, 0, -5}, 6.5f));
    EXPECT_FALSE(view.MayContainSphere({30, 0, 10}, 5));
}

TEST(FrustumTest, WorldBoxOfATurnedScaledBox) {
    const glm::mat4 model = glm::rotate(glm::translate(glm::mat4(1.0f), {5, 0, 0}), glm::radians(90.0f), {0, 1, 0}) *
                            glm::scale(glm::mat4(1.0f), {4, 1, 1});
    glm::vec3 centre;
    glm::vec3 half;
    Frustum::WorldBox(model, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, centre, half);
    EXPECT_NEAR(centre.x, 5.0f, 1e-5f);
    EXPECT_NEAR(half.x, 0.5f, 1e-5f);
    EXPECT_NEAR(half.y, 0.5f, 1e-5f);
    EXPECT_NEAR(half.z, 2.0f, 1e-5f);  // the long side now runs along z
    const Frustum view = View();
    EXPECT_TRUE(view.MayContain(glm::translate(glm::mat4(1.0f), {0, 0, 10}), {-1, -1, -1}, {1, 1, 1}));
    EXPECT_FALSE(view.MayContain(glm::translate(glm::mat4(1.0f), {0, 0, -10}), {-1, -1, -1}, {1, 1, 1}));
}

}  // namespace
