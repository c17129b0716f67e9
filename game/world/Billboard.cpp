/*
 * Builds a framed poster with optional posts and two lamps, and registers the template fields.
 * Assemble puts the board's lower edge at elevation and measures the rest from the board's edges;
 * AddPoster is static, so a picture can also be placed alone in another frame. Without a frame
 * material the frame, posts and lamps are left out, but the colliders are still added.
 */
#include "game/world/Billboard.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/world/WorldFields.h"

namespace {
const bool billboardRegistered = engine::ComponentRegistry::Register<Billboard>("Billboard", [](auto& t) {
    using F = WorldFields;
    t.Custom("width", F::InRange<Billboard>(&Billboard::width, 0.5f, 40.0f))
        .Custom("height", F::InRange<Billboard>(&Billboard::height, 0.5f, 20.0f))
        .Custom("elevation", F::InRange<Billboard>(&Billboard::elevation, 0.0f, 50.0f))
        .Custom("image", F::InRange<Billboard>(&Billboard::image, 0, 3))
        .Custom("posts", F::InRange<Billboard>(&Billboard::posts, 0, 2))
        .Field("face", &Billboard::face)
        .Field("frame", &Billboard::frame)
        .Field("seed", &Billboard::seed);
});
}  // namespace

void Billboard::AddPoster(PieceAssembly& out, const glm::mat4& frame, const glm::vec2& min, const glm::vec2& max,
                          float z, int image, const MaterialSlot& face) {
    if (face.None()) {
        return;
    }
    // The atlas holds four posters, two by two; image 0 is the top left.
    const glm::vec2 uv0(static_cast<float>(image % 2) * 0.5f, 0.5f - static_cast<float>(image / 2) * 0.5f);
    MeshBuilder& poster = out.Part("Poster", face.Get());
    poster.SetFrame(frame);
    // Each picture spans half the atlas both ways: image 3 starts at (0.5, 0) and ends at (1,
    // 0.5), the bottom right.
    poster.Panel(min, max, z, uv0, uv0 + glm::vec2(0.5f));
}

void Billboard::Assemble(PieceAssembly& out) const {
    const float hw = width * 0.5f;
    const float y0 = elevation;
    const float y1 = elevation + height;
    // A board on posts reaches 0.15 further back; without posts its back stays at z = 0, flush
    // with the wall.
    const float back = posts > 0 ? -0.15f : 0.0f;
    AddPoster(out, glm::mat4(1.0f), {-hw, y0}, {hw, y1}, 0.02f, image, face);
    if (!frame.None()) {
        MeshBuilder& metal = out.Part("Frame", frame.Get());
        const float f = 0.12f;
        metal.Box({-hw - f, y0 - f, back}, {hw + f, y0, 0.08f}, MeshBuilder::kAll);
        metal.Box({-hw - f, y1, back}, {hw + f, y1 + f, 0.08f}, MeshBuilder::kAll);
        // The side bars fit between the top and bottom ones, which already cover the corners.
        metal.Box({-hw - f, y0, back}, {-hw, y1, 0.08f}, MeshBuilder::kAll);
        metal.Box({hw, y0, back}, {hw + f, y1, 0.08f}, MeshBuilder::kAll);
        metal.Box({-hw, y0, back}, {hw, y1, back + 0.02f}, MeshBuilder::kBack);
        if (posts == 1) {
            // Ends at half the board's height: elevation 4 and height 3 give a post 5.5 tall, its
            // upper part behind the board.
            metal.Prism({0.0f, 0.0f, back - 0.15f}, 0.22f, 0.0f, y0 + height * 0.5f, 6, false);
        } else if (posts == 2) {
            for (const float x : {-hw * 0.6f, hw * 0.6f}) {
                metal.Prism({x, 0.0f, back - 0.12f}, 0.15f, 0.0f, y0 + height * 0.5f, 6, false);
            }
        }
        // Two small lamps leaning over the top edge.
        for (const float x : {-hw * 0.5f, hw * 0.5f}) {
            metal.Box({x - 0.04f, y1 + f, 0.0f}, {x + 0.04f, y1 + f + 0.05f, 0.6f}, MeshBuilder::kAll);
            metal.Box({x - 0.15f, y1 + f - 0.05f, 0.55f}, {x + 0.15f, y1 + f + 0.08f, 0.75f}, MeshBuilder::kAll);
        }
    }
    // The frame adds 0.12 on each side, hence 0.24; with posts the depth is 0.23, from -0.15 to
    // 0.08.
    out.Collider({0.0f, (y0 + y1) * 0.5f, (back + 0.08f) * 0.5f}, {width + 0.24f, height + 0.24f, 0.08f - back});
    if (posts > 0) {
        out.Collider({0.0f, y0 * 0.5f, back - 0.15f}, {posts == 1 ? 0.44f : width * 1.2f + 0.3f, y0, 0.3f});
    }
}
