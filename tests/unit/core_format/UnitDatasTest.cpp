// Loading the unit table, and the errors a designer sees for a malformed one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/resources/Resources.h"
#include "game/core/UnitDatas.h"

namespace fs = std::filesystem;

namespace {

// Loads the unit table from the game's assets and checks its contents, then loads broken tables
// and checks the error. UnitDatas::Load reads below the current resource root, so every test sets
// the root first; the malformed cases each write their text into a temporary folder and switch
// back afterwards.
TEST(UnitDatasTest, TheGameTableHasOneSuffixPerPowerOfAThousand) {
    engine::Resources::SetRoot(SCOPEFORGE_ASSETS_DIR);
    const UnitDatas table = UnitDatas::Load();
    const std::vector<std::string> expectedStart = {"", "K", "M", "B", "T", "aa", "ab"};
    // 57 is 5 short units, counting the empty one, plus 26 from "aa" to "az" and 26 from "ba" to
    // "bz". The size is asserted first because std::equal doesn't check the table's end.
    ASSERT_EQ(table.units.size(), 57u);
    EXPECT_TRUE(std::equal(expectedStart.begin(), expectedStart.end(), table.units.begin()));
    EXPECT_EQ(table.units[30], "az");
    EXPECT_EQ(table.units[31], "ba");
    EXPECT_EQ(table.units.back(), "bz");
}

struct MalformedCase {
    const char* json;
    const char* field;
};

class MalformedUnitDatas : public ::testing::TestWithParam<MalformedCase> {
protected:
    void SetUp() override {
        // A writable array, since mkdtemp fills in the X characters in place.
        char pattern[] = "/tmp/unitdatas-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        fs::create_directories(root_ / "Config");
        std::ofstream(root_ / "Config" / "UnitDatasConfig.json") << GetParam().json;
        engine::Resources::SetRoot(root_);
    }
    void TearDown() override {
        // The root goes back before the folder is deleted, so later tests don't look in a missing
        // place.
        engine::Resources::SetRoot(SCOPEFORGE_ASSETS_DIR);
        fs::remove_all(root_);
    }
    fs::path root_;
};

TEST_P(MalformedUnitDatas, FailsNamingTheFileAndTheField) {
    try {
        UnitDatas::Load();
        FAIL() << "loaded " << GetParam().json;
    } catch (const engine::AssetError& error) {
        EXPECT_EQ(error.File(), "Config/UnitDatasConfig.json");
        EXPECT_EQ(error.Field(), GetParam().field);
    }
}

// The field is empty when the document as a whole is at fault, as with a top-level list or text
// that breaks off.
INSTANTIATE_TEST_SUITE_P(Files, MalformedUnitDatas,
                         ::testing::Values(MalformedCase{R"({"units": ["", "K", "M", 3]})", "units[3]"},
                                           MalformedCase{R"({"units": ["", null]})", "units[1]"},
                                           MalformedCase{R"({"unit": ["", "K"]})", "units"},
                                           MalformedCase{R"({"units": "K"})", "units"},
                                           MalformedCase{R"({"units": []})", "units"},
                                           MalformedCase{R"(["", "K"])", ""},
                                           MalformedCase{R"({"units": ["", "K")", ""}));

}  // namespace
