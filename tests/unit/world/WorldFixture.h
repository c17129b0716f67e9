#pragma once
// Shared set-up for the world kit's tests: pieces built from template text as if it were the
// file "Test/Piece.json" (so failures name that file), the parts a piece made, and a clean
// engine after every test. The kit's materials come from the game's own assets folder.
#include "support/EngineState.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/AssetError.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace worldtest {

class WorldTest : public ::testing::Test {
protected:
    void TearDown() override { ResetEngineState(); }

public:
    // Builds and wakes the object described by `text` at the scene's root.
    static engine::GameObject* Build(const std::string& text) {
        engine::LoadContext ctx;
        ctx.file = "Test/Piece.json";
        engine::GameObject* root = engine::Prefab::Build(nlohmann::json::parse(text), nullptr, ctx, "");
        ctx.root = root;
        for (size_t i = 0; i < ctx.fixups.size(); ++i) {
            ctx.fixups[i]();
        }
        engine::World::Get().WakeTree(root);
        return root;
    }

    // The error building `text` throws (fails the test when none is thrown).
    static engine::AssetError FailureOf(const std::string& text) {
        const size_t before = engine::World::Get().SceneRoots().size();
        try {
            Build(text);
        } catch (const engine::AssetError& e) {
            // Take away the half-built tree, as a template's instantiation does.
            while (engine::World::Get().SceneRoots().size() > before) {
                engine::World::Get().DestroyNow(engine::World::Get().SceneRoots().back().get());
            }
            return e;
        }
        ADD_FAILURE() << text << " built without an error";
        return engine::AssetError("", "", "");
    }

    // The mesh of a piece's part (its child of that name), or null.
    static const engine::Mesh* PartMesh(const engine::GameObject* piece, const std::string& part) {
        for (const auto& child : piece->Children()) {
            if (child->Name() == part) {
                const auto* filter = child->GetComponent<engine::MeshFilter>();
                return filter ? filter->GetMesh().get() : nullptr;
            }
        }
        return nullptr;
    }

    // The box colliders on the piece itself.
    static std::vector<engine::BoxCollider*> Boxes(const engine::GameObject* piece) {
        std::vector<engine::BoxCollider*> out;
        for (const auto& c : piece->Components()) {
            if (auto* box = dynamic_cast<engine::BoxCollider*>(c.get())) {
                out.push_back(box);
            }
        }
        return out;
    }

    // Corners of every mesh under an object.
    static size_t Vertices(const engine::GameObject* root) {
        size_t n = 0;
        for (const auto* filter : root->GetComponentsInChildren<engine::MeshFilter>(true)) {
            n += filter->GetMesh()->Vertices().size();
        }
        return n;
    }

    static void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }
};

}  // namespace worldtest
