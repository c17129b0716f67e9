// The world's textures: the sign atlas holds the words the game's sign boards ask for, in the
// same rows; every texture a world material names is drawn by the generator; and the tiling
// surfaces repeat without a seam.
#include <cmath>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "art/SpriteSet.h"
#include "art/WorldArt.h"
#include "engine/resources/Resources.h"
#include "game/world/SignWords.h"

namespace {

namespace fs = std::filesystem;

TEST(WorldArt, TheSignAtlasHoldsTheGamesWordsInItsRows) {
    EXPECT_EQ(art::WorldArt::SignWords(), SignWords::All());
    const auto set = art::SpriteSet::Game();
    const auto* atlas = set.Find("Sprites/World/ShopSigns");
    ASSERT_NE(atlas, nullptr);
    // Rows of whole pixels.
    EXPECT_EQ(atlas->height % static_cast<int>(SignWords::All().size()), 0);
}

TEST(WorldArt, EveryTextureOfTheWorldsMaterialsIsDrawn) {
    const auto set = art::SpriteSet::Game();
    int named = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(SCOPEFORGE_ASSETS_DIR) / "Materials" / "World")) {
        const auto material = engine::Resources::LoadJson("Materials/World/" + entry.path().stem().string());
        for (const char* key : {"texture", "emissionTexture"}) {
            if (material->contains(key)) {
                ++named;
                const std::string path = material->at(key);
                EXPECT_NE(set.Find(path), nullptr) << entry.path().filename() << " names " << path;
            }
        }
    }
    EXPECT_GT(named, 20);
}

// Mean difference between two columns (or rows) of a picture, 0..1.
double LineDifference(const art::Canvas& c, bool columns, int a, int b) {
    const int n = columns ? c.Height() : c.Width();
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const art::Rgba p = columns ? c.Pixel(a, i) : c.Pixel(i, a);
        const art::Rgba q = columns ? c.Pixel(b, i) : c.Pixel(i, b);
        sum += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) / 3.0;
    }
    return sum / n;
}

TEST(WorldArt, TilingSurfacesRepeatWithoutASeam) {
    const auto set = art::SpriteSet::Game();
    for (const char* path : {"Sprites/World/FacadeBrick", "Sprites/World/FacadePlaster", "Sprites/World/FacadeConcrete",
                             "Sprites/World/FacadeGlass", "Sprites/World/Asphalt", "Sprites/World/Paving",
                             "Sprites/World/Planks", "Sprites/World/AwningStripes"}) {
        SCOPED_TRACE(path);
        const auto* entry = set.Find(path);
        ASSERT_NE(entry, nullptr);
        const art::Canvas c = art::SpriteSet::Render(*entry);
        for (const bool columns : {true, false}) {
            const int last = (columns ? c.Width() : c.Height()) - 1;
            // Across the wrap the picture changes no more than it does between neighbours inside
            // it (a seam would stand out as a jump at the edge).
            double inside = 0.0;
            for (int k = 1; k < last; ++k) {
                inside = std::max(inside, LineDifference(c, columns, k, k + 1));
            }
            EXPECT_LE(LineDifference(c, columns, last, 0), inside + 0.02) << (columns ? "left and right" : "top and bottom");
        }
        // Opaque everywhere: a surface has no holes.
        for (int y = 0; y < c.Height(); y += 7) {
            for (int x = 0; x < c.Width(); x += 7) {
                EXPECT_GT(c.Pixel(x, y).a, 0.99f);
            }
        }
    }
}

}  // namespace
