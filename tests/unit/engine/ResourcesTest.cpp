// Resource lookup across the two folders: the assets folder answers first, the generated folder
// (the build's sprites and sounds) for whatever the assets folder lacks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/resources/AssetError.h"
#include "engine/resources/Resources.h"
#include "unit/engine/TempAssets.h"

namespace fs = std::filesystem;

namespace {

// Each test writes small files into a temporary assets folder and a generated folder beside it,
// then checks which of the two a lookup answers from. The fixture points the static generated root
// at its own folder before the test and puts the earlier one back afterwards; the assets member
// does the same for the assets root in its constructor and destructor. Writing to either folder
// clears the resource cache, so the next lookup sees the new file.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Read before the override, since afterwards the getter would return this test's own
        // folder.
        previousGenerated_ = engine::Resources::GeneratedRoot();
        engine::Resources::SetGeneratedRoot(Generated());
    }
    void TearDown() override { engine::Resources::SetGeneratedRoot(previousGenerated_); }

    // The generated folder, beside the assets folder.
    fs::path Generated() const { return assets_.Root().parent_path() / "generated"; }
    void WriteGenerated(const std::string& relative, const std::string& text) const {
        const fs::path file = Generated() / relative;
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the cache is cleared.
        std::ofstream(file, std::ios::binary) << text;
        engine::Resources::ClearCache();
    }

    // Lives from before SetUp until after TearDown; removing its temporary base also removes the
    // generated folder, which sits under the same base.
    enginetest::TempAssets assets_;
    fs::path previousGenerated_;
};

TEST_F(ResourcesTest, TheAssetsFolderWinsOverTheGeneratedOne) {
    assets_.Write("Sprites/Card.png", "authored");
    WriteGenerated("Sprites/Card.png", "generated");
    EXPECT_EQ(engine::Resources::Resolve("Sprites/Card", ".png"), assets_.Root() / "Sprites/Card.png");
    EXPECT_EQ(engine::Resources::LoadText("Sprites/Card", ".png"), "authored");
}

TEST_F(ResourcesTest, AFileOnlyTheGeneratedFolderHasIsFoundThere) {
    WriteGenerated("Sounds/Fire.wav", "wave");
    WriteGenerated("Sprites/index.json", R"({ "count": 3 })");
    EXPECT_EQ(engine::Resources::Resolve("Sounds/Fire", ".wav"), Generated() / "Sounds/Fire.wav");
    EXPECT_TRUE(engine::Resources::Exists("Sounds/Fire", ".wav"));
    EXPECT_EQ(engine::Resources::LoadText("Sounds/Fire", ".wav"), "wave");
    EXPECT_EQ(engine::Resources::LoadJson("Sprites/index")->at("count"), 3);
}

TEST_F(ResourcesTest, AFileNeitherFolderHasIsNamedUnderTheAssetsFolder) {
    // Resolving a missing file does not throw; the error comes at the load and carries this path.
    EXPECT_EQ(engine::Resources::Resolve("Sprites/Missing", ".png"), assets_.Root() / "Sprites/Missing.png");
    EXPECT_FALSE(engine::Resources::Exists("Sprites/Missing", ".png"));
    try {
        engine::Resources::LoadText("Sprites/Missing", ".png");
        FAIL() << "a missing file loaded";
    } catch (const engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("Sprites/Missing.png"), std::string::npos) << e.what();
    }
}

TEST_F(ResourcesTest, PathsLeavingTheAssetsFolderStayRefusedWhereTheGeneratedFolderHasThem) {
    WriteGenerated("Secret.json", "{}");
    // The first two paths do lead from the assets folder to the file just written, so a refusal
    // cannot come from the file being absent.
    for (const std::string path : {"../generated/Secret", "Sprites/../../generated/Secret", "/tmp/Secret"}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(engine::Resources::Resolve(path), engine::AssetError);
        EXPECT_FALSE(engine::Resources::Exists(path));
    }
}

TEST_F(ResourcesTest, SettingTheAssetsFolderKeepsTheGeneratedOne) {
    WriteGenerated("Sprites/Logo.png", "logo");
    const fs::path other = assets_.Root().parent_path() / "designer-copy";
    fs::create_directories(other);
    // The new folder is empty, so the logo can only come from the generated one. TempAssets puts
    // its saved root back whatever is set here.
    engine::Resources::SetRoot(other);
    EXPECT_EQ(engine::Resources::GeneratedRoot(), Generated());
    EXPECT_EQ(engine::Resources::LoadText("Sprites/Logo", ".png"), "logo");
}

TEST_F(ResourcesTest, WithoutAGeneratedFolderOnlyTheAssetsFolderAnswers) {
    WriteGenerated("Sprites/Logo.png", "logo");
    // An empty path switches the second folder off.
    engine::Resources::SetGeneratedRoot({});
    EXPECT_FALSE(engine::Resources::Exists("Sprites/Logo", ".png"));
    EXPECT_EQ(engine::Resources::Resolve("Sprites/Logo", ".png"), assets_.Root() / "Sprites/Logo.png");
}

}  // namespace
