#pragma once
// Shared set-up for the render tests (pure maths and data: no window, no GL): a screen of a
// known size, a clean world after every test, and a throw-away assets folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/core/Screen.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"

namespace rendertest {

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override { engine::Screen::SetNative(1080, 1920); }
    void TearDown() override {
        engine::World::Get().Clear();
        engine::Screen::SetNative(1080, 1920);
    }
};

// A temporary assets folder that is the resources root for the test's lifetime.
class TempAssets {
public:
    TempAssets() : previous_(engine::Resources::Root()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "sf-rendertest-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        root_ = pattern;
        engine::Resources::SetRoot(root_);
        engine::Material::ClearCache();
    }
    ~TempAssets() {
        engine::Resources::SetRoot(previous_);
        engine::Material::ClearCache();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    // Writes a file at a path relative to the assets folder.
    void Write(const std::string& relative, const std::string& bytes) const {
        const std::filesystem::path file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        engine::Resources::ClearCache();
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path root_;
};

}  // namespace rendertest
