/*
 * Turns a barrier's style and length into boxes, quads and one box collider, and registers its
 * template fields. Assemble switches on the style, and each case works outward from half the
 * length, h, so the shape is centred on x = 0 and stands on y = 0. A Jersey or Fence without its
 * material adds neither mesh nor collider, while the police barrier leaves out just the parts that
 * lack one.
 */
#include "game/world/Barrier.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "game/world/WorldFields.h"

namespace {
const bool barrierRegistered = engine::ComponentRegistry::Register<Barrier>("Barrier", [](auto& t) {
    using F = WorldFields;
    t.Custom("style", F::Named<Barrier>(&Barrier::style, "Jersey, Police, Fence"))
        .Custom("length", F::InRange<Barrier>(&Barrier::length, 0.3f, 50.0f))
        .Field("concrete", &Barrier::concrete)
        .Field("red", &Barrier::red)
        .Field("white", &Barrier::white)
        .Field("metal", &Barrier::metal)
        .Field("seed", &Barrier::seed);
});
}  // namespace

// The match is exact, case included; on any other name out keeps its old value.
bool EnumFromName(const std::string& name, Barrier::Style& out) {
    if (name == "Jersey") {
        out = Barrier::Style::Jersey;
    } else if (name == "Police") {
        out = Barrier::Style::Police;
    } else if (name == "Fence") {
        out = Barrier::Style::Fence;
    } else {
        return false;
    }
    return true;
}

void Barrier::Assemble(PieceAssembly& out) const {
    const float h = length * 0.5f;
    switch (style) {
        case Style::Jersey: {
            if (concrete.None()) {
                break;
            }
            // The profile: a wide foot, a sloping face, a narrow top; the same on both sides.
            MeshBuilder& block = out.Part("Concrete", concrete.Get());
            // Pairs of half thickness z and height y, from the foot up; three faces lie between
            // the four points.
            const float profile[4][2] = {{0.3f, 0.0f}, {0.3f, 0.08f}, {0.12f, 0.3f}, {0.08f, 0.8f}};
            for (int side = -1; side <= 1; side += 2) {
                for (int i = 0; i < 3; ++i) {
                    const float z0 = profile[i][0] * static_cast<float>(side);
                    const float z1 = profile[i + 1][0] * static_cast<float>(side);
                    const float y0 = profile[i][1];
                    const float y1 = profile[i + 1][1];
                    // Perpendicular to the edge; the factor side keeps it pointing up and outward
                    // on both sides. For the slope at side 1 it is (0, 0.3 - 0.12, 0.3 - 0.08) =
                    // (0, 0.18, 0.22) before normalizing, and at side -1 it is (0, 0.18, -0.22).
                    const glm::vec3 normal = glm::normalize(glm::vec3(0.0f, z0 - z1, y1 - y0) * static_cast<float>(side));
                    block.Quad({-h, y0, z0}, {h, y0, z0}, {h, y1, z1}, {-h, y1, z1}, normal);
                }
            }
            block.Box({-h, 0.0f, -0.08f}, {h, 0.8f, 0.08f}, MeshBuilder::kTop);
            for (const float x : {-h, h}) {
                const glm::vec3 n(x < 0.0f ? -1.0f : 1.0f, 0.0f, 0.0f);
                block.Quad({x, 0.0f, -0.3f}, {x, 0.0f, 0.3f}, {x, 0.3f, 0.12f}, {x, 0.3f, -0.12f}, n);
                block.Quad({x, 0.3f, -0.12f}, {x, 0.3f, 0.12f}, {x, 0.8f, 0.08f}, {x, 0.8f, -0.08f}, n);
            }
            out.Collider({0.0f, 0.4f, 0.0f}, {length, 0.8f, 0.6f});
            break;
        }
        case Style::Police: {
            if (!metal.None()) {
                MeshBuilder& legs = out.Part("Legs", metal.Get());
                // x is the lower edge of a leg 0.05 wide, hence 0.1 on one side and 0.15 on the
                // other: both legs stand 0.1 in from the ends. At length 0.3 they just meet in the
                // middle.
                for (const float x : {-h + 0.1f, h - 0.15f}) {
                    legs.Box({x, 0.0f, -0.3f}, {x + 0.05f, 0.05f, 0.3f}, MeshBuilder::kAllButBottom);
                    legs.Box({x, 0.05f, -0.025f}, {x + 0.05f, 1.0f, 0.025f}, MeshBuilder::kSides);
                }
            }
            // The board: stripes of about 0.4 m, red and white in turn.
            const int stripes = std::max(1, static_cast<int>(std::lround(length / 0.4f)));
            // With at least one stripe this never divides by zero. Length 2.5 gives 6.25, so 6
            // stripes of about 0.417 that fill the whole length.
            const float w = length / static_cast<float>(stripes);
            for (int i = 0; i < stripes; ++i) {
                const MaterialSlot& paint = i % 2 == 0 ? red : white;
                if (paint.None()) {
                    // An unset paint leaves gaps where its stripes would be; the others keep their
                    // places.
                    continue;
                }
                MeshBuilder& board = out.Part(i % 2 == 0 ? "Red" : "White", paint.Get());
                const float x0 = -h + w * static_cast<float>(i);
                board.Box({x0, 0.72f, -0.03f}, {x0 + w, 0.98f, 0.03f}, MeshBuilder::kAll);
            }
            out.Collider({0.0f, 0.5f, 0.0f}, {length, 1.0f, 0.6f});
            break;
        }
        case Style::Fence: {
            if (metal.None()) {
                break;
            }
            MeshBuilder& rail = out.Part("Railing", metal.Get());
            // One post about every 1.5 and one more to close the row: length 6 gives 5 posts, 1.5
            // apart. The minimum of 2 keeps posts - 1 from being zero below.
            const int posts = std::max(2, static_cast<int>(std::lround(length / 1.5f)) + 1);
            for (int i = 0; i < posts; ++i) {
                const float x = -h + length * static_cast<float>(i) / static_cast<float>(posts - 1);
                rail.Box({x - 0.03f, 0.0f, -0.03f}, {x + 0.03f, 1.0f, 0.03f}, MeshBuilder::kSides | MeshBuilder::kTop);
            }
            rail.Box({-h, 0.95f, -0.035f}, {h, 1.02f, 0.035f}, MeshBuilder::kAll);
            rail.Box({-h, 0.45f, -0.02f}, {h, 0.5f, 0.02f}, MeshBuilder::kAll);
            out.Collider({0.0f, 0.51f, 0.0f}, {length, 1.02f, 0.1f});
            break;
        }
    }
}
