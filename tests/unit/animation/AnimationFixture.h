#pragma once
// Shared set-up for the animation tests: people built in code or from their templates, a
// throw-away assets folder for malformed files, whole frames through the real frame loop, and
// a clean engine (objects, time, layers, log, loaded assets) after every test.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/FrameLoop.h"
#include "engine/resources/AssetError.h"
#include "engine/resources/DataAssets.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/world/people/PersonRig.h"
#include "support/EngineState.h"

namespace animtest {

// A temporary assets folder, the resources root for the test's lifetime; the person
// controller, clips and templates can be copied in from the real assets.
class TempAssets {
public:
    TempAssets() : previous_(engine::Resources::Root()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "sf-animtest-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        root_ = pattern;
        engine::Resources::SetRoot(root_);
        engine::DataAssets::Clear();
    }
    ~TempAssets() {
        engine::Resources::SetRoot(previous_);
        engine::DataAssets::Clear();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    void Write(const std::string& relative, const std::string& text) const {
        const auto file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        engine::Resources::ClearCache();
    }
    // Copies a folder of the real assets (e.g. "Animation") into this one.
    void CopyFromAssets(const std::string& folder) const {
        std::filesystem::copy(std::filesystem::path(SCOPEFORGE_ASSETS_DIR) / folder, root_ / folder,
                              std::filesystem::copy_options::recursive);
        engine::Resources::ClearCache();
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path root_;
};

class AnimationFixture : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::TakeCollected(); }
    void TearDown() override {
        ResetEngineState();
        engine::LayerMask::ResetNames();
        engine::DataAssets::Clear();
        engine::Log::TakeCollected();
    }

    // A person built in code (fields set by configure before it wakes), playing the person
    // controller.
    static engine::GameObject* Person(const std::string& name = "Person",
                                      const std::function<void(PersonRig&)>& configure = {}) {
        engine::GameObject* root = engine::GameObject::Create(name);
        auto rig = std::make_unique<PersonRig>();
        if (configure) {
            configure(*rig);
        }
        PersonRig* raw = rig.get();
        root->AddComponentDeferred(std::move(rig));
        engine::World::Get().Wake(raw);
        root->AddComponent<engine::Animator>()->SetController("Animation/Person");
        return root;
    }

    static engine::Animator* AnimatorOf(engine::GameObject* o) { return o->GetComponent<engine::Animator>(); }
    static engine::Transform* Joint(engine::GameObject* o, const std::string& name) {
        engine::GameObject* joint = o->FindDescendant(name);
        EXPECT_NE(joint, nullptr) << name;
        return joint ? joint->GetTransform() : nullptr;
    }

    // Runs n frames of 1/30 s through the frame loop.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::FrameLoop::RunFrame(1.0 / 30.0);
        }
    }

    // The angle between two rotations, in degrees.
    static float AngleBetween(const glm::quat& a, const glm::quat& b) {
        const float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
        return glm::degrees(2.0f * std::acos(std::min(1.0f, d)));
    }

    // The AssetError a call throws (or a failure when it throws none).
    static engine::AssetError Failure(const std::function<void()>& load) {
        try {
            load();
        } catch (const engine::AssetError& e) {
            return e;
        }
        ADD_FAILURE() << "expected an AssetError";
        return engine::AssetError("", "", "none");
    }
};

}  // namespace animtest
