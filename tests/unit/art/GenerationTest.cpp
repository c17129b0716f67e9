// Generating the art: every sprite in the index is written with its size, sliced ones with
// their border, none is blank, and the names the game's templates use are all there.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stb/stb_image.h>
#include <unistd.h>

#include "art/SpriteSet.h"

namespace {

namespace fs = std::filesystem;

// Fixture that generates the whole art set once and lets its tests read the result from disk.
// Index() gives them the list of sprites and FileOf() turns each listed path into the file written
// for it. The tests only read the folder, so their order does not matter.
class ArtGeneration : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes running at the same time out of each other's folder.
        folder_ = new fs::path(fs::temp_directory_path() / ("scopeforge-art-" + std::to_string(::getpid())));
        // A process id can come round again, so leftovers are cleared first. A stale picture could
        // hide a missing one, and a stale .meta.json would fail the check on unsliced sprites.
        fs::remove_all(*folder_);
        failed_ = new std::vector<std::string>(art::SpriteSet::Game().Generate(*folder_, 8));
    }
    static void TearDownTestSuite() {
        fs::remove_all(*folder_);
        delete folder_;
        delete failed_;
    }
    static nlohmann::json Index() {
        std::ifstream in(*folder_ / "index.json");
        // With exceptions off, a missing or broken index gives a discarded value instead of a
        // throw. contains() is false on that, so the first test stops at its assertion.
        return nlohmann::json::parse(in, nullptr, false);
    }
    static fs::path FileOf(const std::string& path, const std::string& extension) {
        // Index paths start with "Sprites/", which the output folder does not repeat:
        // "Sprites/UI/Panel" with ".png" becomes UI/Panel.png under folder_. A path shorter than
        // the prefix would make substr throw.
        return *folder_ / (path.substr(std::string("Sprites/").size()) + extension);
    }

    // Static because the suite's set-up and tear-down run without a fixture object, while each
    // test gets a new one.
    static fs::path* folder_;
    static std::vector<std::string>* failed_;
};

fs::path* ArtGeneration::folder_ = nullptr;
std::vector<std::string>* ArtGeneration::failed_ = nullptr;

TEST_F(ArtGeneration, WritesEverySpriteOfTheIndexWithItsSize) {
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(failed_->empty()) << failed_->front();
    const auto index = Index();
    ASSERT_TRUE(index.contains("sprites"));
    ASSERT_FALSE(index["sprites"].empty());
    for (const auto& sprite : index["sprites"]) {
        const std::string path = sprite["path"];
        const auto file = FileOf(path, ".png");
        int w = 0, h = 0, channels = 0;
        // Asking for 4 channels makes stb expand every picture to RGBA, so alpha is at i * 4 + 3
        // whatever the file stores. channels still receives the file's own count.
        unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
        ASSERT_NE(pixels, nullptr) << path;
        EXPECT_EQ(w, sprite["width"].get<int>()) << path;
        EXPECT_EQ(h, sprite["height"].get<int>()) << path;
        int opaque = 0;
        for (int i = 0; i < w * h; ++i) {
            // Only alpha above 200 of 255 counts, so a faint haze does not pass for a drawing.
            opaque += pixels[i * 4 + 3] > 200 ? 1 : 0;
        }
        stbi_image_free(pixels);
        // More than one pixel in a hundred must be solid. A 64 x 64 sprite has 4096 pixels, 4096 /
        // 100 is 40, so it needs at least 41.
        EXPECT_GT(opaque, w * h / 100) << path << " is (nearly) blank";
    }
}

TEST_F(ArtGeneration, SlicedSpritesCarryTheirBorderBesideThePicture) {
    int sliced = 0;
    const auto index = Index();
    for (const auto& sprite : index["sprites"]) {
        const auto meta = FileOf(sprite["path"], ".meta.json");
        if (!sprite.contains("border")) {
            // A side file next to an unsliced sprite is an error too, so the index and the folder
            // must agree both ways.
            EXPECT_FALSE(fs::exists(meta)) << meta;
            continue;
        }
        ++sliced;
        std::ifstream in(meta);
        const auto doc = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(doc.is_object()) << meta;
        EXPECT_EQ(doc["border"], sprite["border"]) << meta;
        // Entries 0 and 2 are taken from the width, 1 and 3 from the height. The comparison is
        // strict: on a width of 64, borders of 32 and 32 fail, while 31 and 32 leave one column.
        const auto border = doc["border"].get<std::array<int, 4>>();
        // Left + right and bottom + top leave a stretchable middle.
        EXPECT_LT(border[0] + border[2], sprite["width"].get<int>()) << meta;
        EXPECT_LT(border[1] + border[3], sprite["height"].get<int>()) << meta;
    }
    // Without this the test would pass if no sprite had a border at all.
    EXPECT_GT(sliced, 0);
}

TEST_F(ArtGeneration, IndexHoldsTheNamesTheGameUses) {
    std::set<std::string> paths;
    const auto index = Index();
    for (const auto& sprite : index["sprites"]) {
        paths.insert(sprite["path"].get<std::string>());
    }
    std::vector<std::string> wanted{"Sprites/Logo"};
    for (int level = 1; level <= 40; ++level) {
        wanted.push_back("Sprites/Weapons/Weapon" + std::to_string(level));
    }
    for (const char* name : {"Coin", "Diamond", "Lock", "Bin", "GiftBox", "Hand", "Equip", "Boost", "Gear", "Clock", "Play",
                             "Check", "Trophy", "AutoMerge", "DailyDiamond", "Pause", "Hint", "Close", "Back", "Next",
                             "Replay", "Sound", "Music", "Vibration", "Star", "Padlock", "Skull", "Headshot"}) {
        wanted.push_back(std::string("Sprites/Icons/") + name);
    }
    for (const char* name : {"ButtonOrange", "ButtonBlue", "ButtonGreen", "ButtonGrey", "ButtonRed", "RoundButton", "Panel",
                             "TitleBar", "Backdrop", "BarBack", "BarFill", "Frame", "FrameBlue", "FrameRed", "CellSlot",
                             "CellSlotGold", "Badge", "CornerBadge", "Rays", "BubbleLeft", "BubbleRight", "Strip", "White",
                             "Circle", "StageBadge", "StageBadgeDone", "StageBadgeLocked", "StageBadgeCurrent",
                             "ProgressBack", "ProgressFill"}) {
        wanted.push_back(std::string("Sprites/UI/") + name);
    }
    for (const char* name : {"Backgrounds/Workshop", "Backgrounds/CityNight", "Backgrounds/Briefing", "Scope/Overlay",
                             "Scope/Crosshair", "Scope/SmallCrosshair", "Scope/CancelZone", "Effects/MuzzleFlash",
                             "Effects/Blood", "Effects/Smoke", "Effects/Spark"}) {
        wanted.push_back(std::string("Sprites/") + name);
    }
    for (int i = 1; i <= 6; ++i) {
        wanted.push_back("Sprites/Plot/Portrait" + std::to_string(i));
    }
    for (int i = 1; i <= 4; ++i) {
        wanted.push_back("Sprites/Plot/Photo" + std::to_string(i));
    }
    for (const auto& path : wanted) {
        // The check runs one way: sprites beyond the wanted names are accepted. EXPECT rather than
        // ASSERT lists every missing name in one run.
        EXPECT_TRUE(paths.contains(path)) << path;
    }
}

TEST(ArtDrawing, SameSpriteDrawsTheSameBytesEveryTime) {
    const auto set = art::SpriteSet::Game();
    for (const char* path : {"Sprites/Logo", "Sprites/Weapons/Weapon40", "Sprites/Backgrounds/CityNight"}) {
        const auto* entry = set.Find(path);
        ASSERT_NE(entry, nullptr) << path;
        // Both renders happen in one process from the same entry, so this catches unseeded
        // randomness or state left behind by the first render.
        EXPECT_EQ(art::SpriteSet::Render(*entry).ToBytes(), art::SpriteSet::Render(*entry).ToBytes()) << path;
    }
}

TEST(ArtDrawing, WeaponsDifferFromLevelToLevel) {
    const auto set = art::SpriteSet::Game();
    std::set<std::vector<unsigned char>> pictures;
    for (int level = 1; level <= 40; ++level) {
        pictures.insert(art::SpriteSet::Render(*set.Find("Sprites/Weapons/Weapon" + std::to_string(level))).ToBytes());
    }
    // The set drops equal byte strings, so two levels drawn alike would leave 39. One differing
    // byte is enough to count as different.
    EXPECT_EQ(pictures.size(), 40u);
}

}  // namespace
