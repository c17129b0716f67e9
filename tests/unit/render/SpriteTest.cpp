// Sprites: the size from the PNG header, the nine-slice border from the meta file, pixels
// decoded bottom row first, and a visible placeholder (one log line) for a missing picture.
#include <gmock/gmock.h>

#include <cstdint>
#include <vector>

#include <stb_image_write.h>

#include "engine/core/Log.h"
#include "engine/resources/Sprite.h"
#include "unit/render/RenderFixture.h"

namespace {

using engine::Sprite;
using ::testing::HasSubstr;

// The tests write their own pictures and meta files through assets_, then load them with
// Sprite::Load by a path that has no extension. WritePng gives the top, middle and bottom rows
// different colours, so a test can tell from one byte which row it is looking at. Log lines are
// checked through one collected list: SetUp empties it before the test body runs, and each
// TakeCollected call empties it again, so where a test takes the lines decides what its count
// covers.
class SpriteTest : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // The echo switch is static and outlives the fixture, so TearDown has to turn it on again
        // for the tests that follow.
        engine::Log::SetEcho(false);
        // Lines left over from earlier code would otherwise be counted by the tests that expect
        // exactly one.
        engine::Log::TakeCollected();
    }
    void TearDown() override {
        engine::Log::SetEcho(true);
        RenderFixture::TearDown();
    }

    // A w×h PNG whose top row is red, bottom row blue and the rest green.
    void WritePng(const std::string& relative, int w, int h) {
        std::vector<std::uint8_t> rgba(static_cast<size_t>(w * h * 4));
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Rows are stored top first with four bytes a pixel: in a picture 3 wide, pixel
                // (1, 2) starts at byte (2 * 3 + 1) * 4 = 28.
                std::uint8_t* p = &rgba[static_cast<size_t>((y * w + x) * 4)];
                p[0] = y == 0 ? 255 : 0;
                p[1] = (y != 0 && y != h - 1) ? 255 : 0;
                p[2] = y == h - 1 ? 255 : 0;
                p[3] = 255;
            }
        }
        const auto file = assets_.Root() / relative;
        // The PNG writer only opens the file, so its folder has to exist first.
        std::filesystem::create_directories(file.parent_path());
        // The last argument is the length of a row in bytes. A failed ASSERT returns from this
        // helper only, and the calling test carries on.
        ASSERT_NE(stbi_write_png(file.string().c_str(), w, h, 4, rgba.data(), w * 4), 0);
    }

    rendertest::TempAssets assets_;
};

TEST_F(SpriteTest, SizeComesFromTheHeaderWithoutDecoding) {
    WritePng("Sprites/SizeOnly.png", 40, 24);
    const auto sprite = Sprite::Load("Sprites/SizeOnly");
    EXPECT_EQ(sprite->Width(), 40);
    EXPECT_EQ(sprite->Height(), 24);
    EXPECT_FALSE(sprite->IsPlaceholder());
}

TEST_F(SpriteTest, PixelsRunFromTheBottomRowUp) {
    WritePng("Sprites/Rows.png", 3, 4);
    const Sprite::Pixels& px = Sprite::Load("Sprites/Rows")->GetPixels();
    ASSERT_EQ(px.width, 3);
    ASSERT_EQ(px.height, 4);
    ASSERT_EQ(px.rgba.size(), 3u * 4u * 4u);
    EXPECT_EQ(px.rgba[2], 255);                  // first row in memory: the picture's bottom (blue)
    // Three rows of three pixels come before the top row, so its red byte is at index 36.
    EXPECT_EQ(px.rgba[(3 * 3) * 4 + 0], 255);    // last row: the picture's top (red)
}

TEST_F(SpriteTest, BorderComesFromEitherMetaFileName) {
    WritePng("Sprites/CardA.png", 64, 64);
    assets_.Write("Sprites/CardA.meta.json", R"({ "border": [10, 12, 14, 16] })");
    WritePng("Sprites/CardB.png", 64, 64);
    assets_.Write("Sprites/CardB.png.meta.json", R"({ "border": [1, 2, 3, 4] })");
    WritePng("Sprites/CardC.png", 64, 64);
    // Four different numbers, so a border read in the wrong order would fail.
    EXPECT_EQ(Sprite::Load("Sprites/CardA")->Border(), glm::vec4(10, 12, 14, 16));
    EXPECT_EQ(Sprite::Load("Sprites/CardB")->Border(), glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(Sprite::Load("Sprites/CardC")->Border(), glm::vec4(0.0f));
    EXPECT_TRUE(engine::Log::TakeCollected().empty());
}

TEST_F(SpriteTest, MalformedMetaMeansNoBorderAndOneLine) {
    // In turn: too few numbers, a negative one, broken JSON, a string instead of a list, and 1e39,
    // which is beyond the largest float (about 3.4e38).
    const char* metas[] = {R"({ "border": [1, 2, 3] })", R"({ "border": [1, 2, -3, 4] })", "{ not json",
                           R"({ "border": "wide" })", R"({ "border": [1, 2, 1e39, 4] })"};
    int n = 0;
    for (const char* meta : metas) {
        // A new path for each case keeps a sprite loaded earlier from answering for this one.
        const std::string path = "Sprites/BadMeta" + std::to_string(n++);
        WritePng(path + ".png", 8, 8);
        assets_.Write(path + ".meta.json", meta);
        EXPECT_EQ(Sprite::Load(path)->Border(), glm::vec4(0.0f)) << meta;
        const auto lines = engine::Log::TakeCollected();
        ASSERT_EQ(lines.size(), 1u) << meta;
        EXPECT_THAT(lines[0], HasSubstr(path));
    }
}

TEST_F(SpriteTest, MissingPictureIsAMagentaPlaceholderLoggedOnce) {
    const auto sprite = Sprite::Load("Sprites/NotDrawnYet");
    EXPECT_TRUE(engine::Log::TakeCollected().empty());  // nothing is read until asked
    EXPECT_TRUE(sprite->IsPlaceholder());
    const Sprite::Pixels& px = sprite->GetPixels();
    // A second read must not log again; the lines are counted only after it.
    sprite->GetPixels();
    EXPECT_EQ(sprite->Width(), px.width);
    ASSERT_FALSE(px.rgba.empty());
    EXPECT_EQ(px.rgba[0], 255);
    EXPECT_EQ(px.rgba[1], 0);
    EXPECT_EQ(px.rgba[2], 255);
    const auto lines = engine::Log::TakeCollected();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr("Sprites/NotDrawnYet"));
}

TEST_F(SpriteTest, AFileThatIsNotAPngIsAPlaceholderToo) {
    assets_.Write("Sprites/Text.png", "this is not a picture");
    const auto sprite = Sprite::Load("Sprites/Text");
    EXPECT_TRUE(sprite->IsPlaceholder());
    EXPECT_EQ(sprite->GetPixels().width, sprite->Width());
}

TEST_F(SpriteTest, ReleasedPixelsAreReadAgainWhenAsked) {
    WritePng("Sprites/Again.png", 5, 5);
    const auto sprite = Sprite::Load("Sprites/Again");
    sprite->GetPixels();
    sprite->ReleasePixels();
    // The file is still on disk here, because assets_ lives until the test ends.
    EXPECT_EQ(sprite->GetPixels().width, 5);
}

}  // namespace
