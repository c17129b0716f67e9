// The night switch's list of glowing world materials: every material listed exists and has a
// glow colour, and every world material that glows is either listed (so the switch lights it
// at night and darkens it by day) or glows always (the traffic signals).
#include <filesystem>
#include <fstream>

#include "WorldFixture.h"

#include "engine/render/Material.h"
#include "engine/resources/Resources.h"

namespace worldtest {
namespace {

namespace fs = std::filesystem;

TEST(NightGlow, ListsExactlyTheWorldMaterialsThatGlowAtNight) {
    const auto doc = engine::Resources::LoadJson("World/NightGlow");
    ASSERT_TRUE(doc->contains("materials"));
    std::set<std::string> listed;
    for (const auto& path : doc->at("materials")) {
        listed.insert(path.get<std::string>());
    }
    ASSERT_FALSE(listed.empty());
    for (const auto& path : listed) {
        SCOPED_TRACE(path);
        const auto material = engine::Material::Load(path);
        const engine::Color glow = material->EmissionColor();
        EXPECT_GT(glow.r + glow.g + glow.b, 0.3f) << "a listed material must have something to glow with";
        EXPECT_FALSE(material->IsKeywordEnabled("_EMISSION")) << "the asset starts dark; the night switch lights it";
    }
    int glowing = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(SCOPEFORGE_ASSETS_DIR) / "Materials" / "World")) {
        const std::string path = "Materials/World/" + entry.path().stem().string();
        const auto material = engine::Material::Load(path);
        const engine::Color glow = material->EmissionColor();
        if (glow.r + glow.g + glow.b <= 0.0f) {
            EXPECT_FALSE(listed.contains(path)) << path;
            continue;
        }
        ++glowing;
        EXPECT_TRUE(listed.contains(path) || material->IsKeywordEnabled("_EMISSION"))
            << path << " glows but is neither switched at night nor always lit";
    }
    EXPECT_GE(glowing, static_cast<int>(listed.size()));
}

}  // namespace
}  // namespace worldtest
