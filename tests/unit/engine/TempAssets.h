#pragma once
// A throw-away assets folder for one test: files are written into a fresh temporary folder,
// which becomes the resources root; the previous root comes back and the folder is removed
// when the test ends.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/resources/DataAssets.h"
#include "engine/resources/Resources.h"

namespace enginetest {

class TempAssets {
public:
    TempAssets() : previous_(engine::Resources::Root()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "sf-enginetest-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        base_ = pattern;
        std::filesystem::create_directories(Root());
        engine::Resources::SetRoot(Root());
        engine::DataAssets::Clear();
        engine::Resources::ClearCache();
    }
    ~TempAssets() {
        engine::Resources::SetRoot(previous_);
        engine::DataAssets::Clear();
        std::error_code ec;
        std::filesystem::remove_all(base_, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // The assets folder (a child of the temporary folder, so that "../" has somewhere to go).
    std::filesystem::path Root() const { return base_ / "assets"; }
    // Writes a file at a path relative to the assets folder (may start with "../").
    void Write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path file = Root() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        engine::Resources::ClearCache();
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path base_;
};

}  // namespace enginetest
