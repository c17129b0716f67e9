// The default assets folder: an installed binary finds the data installed beside it, a built
// one the repository's.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/AssetsLocation.h"

namespace fs = std::filesystem;

namespace {

class AssetsLocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        root_ = fs::temp_directory_path() / ("scopeforge-assets-location-" + std::to_string(getpid()));
        // Clears what an earlier process with the same id may have left behind.
        fs::remove_all(root_);
        fs::create_directories(root_ / "usr" / "bin");
        std::ofstream(root_ / "usr" / "bin" / "scopeforge") << "binary";
        fs::create_directories(root_ / "repo" / "assets");
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path Binary() const { return root_ / "usr" / "bin" / "scopeforge"; }
    fs::path Installed() const { return root_ / "usr" / "share" / "scopeforge" / "assets"; }
    fs::path BuildTree() const { return root_ / "repo" / "assets"; }

    fs::path root_;
};

TEST_F(AssetsLocationTest, InstalledFolderIsBesideTheBinFolder) {
    EXPECT_EQ(AssetsLocation::Installed("/usr/bin/scopeforge"), fs::path("/usr/share/scopeforge/assets"));
    EXPECT_EQ(AssetsLocation::Installed("/tmp/root/usr/bin/scopeforge"),
              fs::path("/tmp/root/usr/share/scopeforge/assets"));
    // A bare name has no bin folder to start from, so the answer is an empty path.
    EXPECT_EQ(AssetsLocation::Installed("scopeforge"), fs::path());
}

TEST_F(AssetsLocationTest, BuiltBinaryUsesTheBuildTree) {
    EXPECT_EQ(AssetsLocation::Choose(Binary(), BuildTree()), BuildTree());
}

TEST_F(AssetsLocationTest, InstalledBinaryUsesItsOwnCopyEvenWhereTheBuildTreeExists) {
    fs::create_directories(Installed());
    EXPECT_EQ(AssetsLocation::Choose(Binary(), BuildTree()), Installed());
    fs::remove_all(BuildTree());
    EXPECT_EQ(AssetsLocation::Choose(Binary(), BuildTree()), Installed());
}

TEST_F(AssetsLocationTest, NeitherFolderNamesTheBuildTreeForTheError) {
    fs::remove_all(BuildTree());
    // With neither folder present the result is a path that does not exist, so callers cannot take
    // it as proof of a folder.
    EXPECT_EQ(AssetsLocation::Choose(Binary(), BuildTree()), BuildTree());
}

TEST_F(AssetsLocationTest, AFileWhereTheFolderShouldBeIsNotAnInstall) {
    fs::create_directories(Installed().parent_path());
    // The path exists but is a plain file, so a mere existence test would pick it wrongly.
    std::ofstream(Installed()) << "not a folder";
    EXPECT_EQ(AssetsLocation::Choose(Binary(), BuildTree()), BuildTree());
}

TEST_F(AssetsLocationTest, ThisTestBinaryDefaultsToTheRepositorysAssets) {
    EXPECT_EQ(AssetsLocation::Default(), fs::path(SCOPEFORGE_ASSETS_DIR));
}

TEST_F(AssetsLocationTest, ThisTestBinaryFindsGeneratedFilesInTheBuildFolderNotTheSourceTree) {
    EXPECT_EQ(AssetsLocation::DefaultGenerated(), fs::path(SCOPEFORGE_GENERATED_DIR));
    EXPECT_TRUE(fs::exists(fs::path(SCOPEFORGE_GENERATED_DIR) / "Sprites" / "index.json"));
    EXPECT_FALSE(fs::exists(fs::path(SCOPEFORGE_ASSETS_DIR) / "Sprites"))
        << "assets/Sprites is left from an older build and hides the generated sprites: delete it";
}

}  // namespace
