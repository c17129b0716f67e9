#pragma once
// Shared set-up for the particle tests: a clean engine after every test, a system made on a
// fresh object and left stopped and empty (so each test sets it up and plays it itself), and a
// throw-away assets folder for template files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/resources/DataAssets.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "support/EngineState.h"

namespace particletest {

class ParticleFixture : public ::testing::Test {
protected:
    void TearDown() override { ResetEngineState(); }

    // A system on a new root object, stopped and empty, set up by `configure`.
    static engine::ParticleSystem* MakeSystem(const std::function<void(engine::ParticleSystem&)>& configure = {},
                                              const std::string& name = "Effect") {
        engine::GameObject* object = engine::GameObject::Create(name);
        auto* system = object->AddComponent<engine::ParticleSystem>();
        system->Stop();
        system->Clear();
        if (configure) {
            configure(*system);
        }
        return system;
    }

    // Runs the simulation in equal steps.
    static void Step(engine::ParticleSystem& system, float seconds, int steps) {
        for (int i = 0; i < steps; ++i) {
            system.Simulate(seconds);
        }
    }
};

// A temporary assets folder that is the resources root for the test's lifetime.
class TempAssets {
public:
    TempAssets() : previous_(engine::Resources::Root()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "sf-particletest-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        root_ = pattern;
        engine::Resources::SetRoot(root_);
        engine::Resources::ClearCache();
        engine::DataAssets::Clear();
    }
    ~TempAssets() {
        engine::Resources::SetRoot(previous_);
        engine::Resources::ClearCache();
        engine::DataAssets::Clear();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // Writes a file at a path relative to the assets folder.
    void Write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        engine::Resources::ClearCache();
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path root_;
};

}  // namespace particletest
