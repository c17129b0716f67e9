// Asset files under fuzzing: deep nesting, numbers the JSON library cannot hold and library
// errors in readers all fail at load as an AssetError naming the file and the field, with a
// short one-line message.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "TempAssets.h"

#include "engine/resources/AssetError.h"
#include "engine/resources/DataAssets.h"
#include "engine/resources/Resources.h"

namespace enginetest {
namespace {

using engine::AssetError;
using engine::Resources;

// n arrays, each holding the next, under the key "deep" of the top object.
std::string Nested(int n) {
    const auto count = static_cast<size_t>(n);
    return "{\"deep\": " + std::string(count, '[') + std::string(count, ']') + "}";
}

// The error loading a resource throws, or a default error with the message "(no error)".
AssetError LoadError(const std::string& resource) {
    try {
        Resources::LoadJson(resource);
    } catch (const AssetError& e) {
        return e;
    }
    return AssetError("", "", "(no error)");
}

TEST(AssetLimitsTest, NestingPastTheLimitFailsWithAShortMessageNamingFileAndField) {
    TempAssets assets;
    for (const int depth : {Resources::kMaxDepth, 30000, 100000}) {
        assets.Write("Deep.json", Nested(depth));
        const AssetError error = LoadError("Deep");
        const std::string message = error.what();
        EXPECT_EQ(error.File(), "Deep.json") << depth;
        EXPECT_EQ(error.Field().rfind("deep[0][0]", 0), 0u) << depth << ": " << error.Field();
        EXPECT_NE(message.find("nested deeper than 64 levels"), std::string::npos) << depth;
        EXPECT_LT(message.size(), 400u) << depth;
        EXPECT_EQ(message.find('\n'), std::string::npos) << depth;
    }
    // The top object plus 63 arrays is as deep as a file may go.
    assets.Write("Deep.json", Nested(Resources::kMaxDepth - 1));
    EXPECT_EQ(std::string(LoadError("Deep").what()), ": (no error)");
}

TEST(AssetLimitsTest, NumbersTheLibraryCannotHoldNameFileAndField) {
    TempAssets assets;
    struct Case {
        std::string text;
        std::string field;
    };
    const Case cases[] = {
        {R"({"stages": [{}, {"EnemyCount": 1e999}]})", "stages[1].EnemyCount"},
        {R"({"a": [1, 2, -1e400]})", "a[2]"},
        {R"([[0], [1, {"x": {"y": 1E+9999}}]])", "[1][1].x.y"},
        {"{\"n\": 1" + std::string(400, '0') + "e999}", "n"},
    };
    for (const Case& c : cases) {
        assets.Write("Numbers.json", c.text);
        const AssetError error = LoadError("Numbers");
        EXPECT_EQ(error.File(), "Numbers.json") << c.field;
        EXPECT_EQ(error.Field(), c.field);
        EXPECT_NE(std::string(error.what()).find("number overflow"), std::string::npos) << error.what();
        EXPECT_LT(std::string(error.what()).size(), 400u) << c.field;
    }
}

TEST(AssetLimitsTest, SyntaxErrorsStillNameTheFileWithLineAndColumn) {
    TempAssets assets;
    assets.Write("Broken.json", "{\n  \"a\": [1, 2,\n}");
    const AssetError error = LoadError("Broken");
    EXPECT_EQ(error.File(), "Broken.json");
    EXPECT_NE(std::string(error.what()).find("line 3"), std::string::npos) << error.what();
    EXPECT_EQ(std::string(error.what()).find("[json.exception"), std::string::npos) << error.what();
}

// A data asset whose reader uses the library's checked accessors without checking first.
struct CarelessAsset {
    int count = 0;
    static CarelessAsset FromJson(const nlohmann::json& json, const std::string&) {
        return CarelessAsset{json.at("count").get<int>()};
    }
};

TEST(AssetLimitsTest, LibraryErrorsEscapingAReaderNameTheFile) {
    TempAssets assets;
    for (const std::string text : {R"({"count": "three"})", R"({"other": 1})"}) {
        assets.Write("Config/Careless.json", text);
        engine::DataAssets::Clear();
        try {
            engine::DataAssets::Load<CarelessAsset>("Config/Careless");
            ADD_FAILURE() << text << " loaded";
        } catch (const AssetError& e) {
            EXPECT_EQ(e.File(), "Config/Careless.json") << text;
        }
    }
}

TEST(AssetLimitsTest, QuotedValuesAreOneShortLine) {
    struct Case {
        std::string text;
        std::string quoted;
    };
    const Case cases[] = {
        {"short", "short"},
        {"two\nlines\r\tand a tab", "two\\x0Alines\\x0D\\x09and a tab"},
        // Bytes that are not UTF-8 show as escapes; "\xE4\xB8" is half of a character.
        {"\xFFok\xE4\xB8", "\\xFFok\\xE4\\xB8"},
        {"\xE6\x88\x98", "\xE6\x88\x98"},
        {std::string(80, 'x'), std::string(80, 'x')},
        {std::string(81, 'x'), std::string(80, 'x') + "..."},
        // A cut never splits a character: "é" is two bytes, the 80th byte starts one.
        {std::string(79, 'x') + "\xC3\xA9" + "tail", std::string(79, 'x') + "..."},
        // An escape counts its four bytes against the limit.
        {std::string(77, 'x') + "\x01", std::string(77, 'x') + "..."},
        {std::string(76, 'x') + "\x01", std::string(76, 'x') + "\\x01"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AssetError::Quote(c.text), c.quoted);
    }
    const nlohmann::json big = nlohmann::json::array({std::string(100000, 'a'), 1, 2});
    EXPECT_EQ(AssetError::Quote(big).size(), 83u);
    // Text that is not UTF-8 is quoted, not thrown on.
    EXPECT_EQ(AssetError::Quote(nlohmann::json("\xFF")), "\"\xEF\xBF\xBD\"");
}

TEST(AssetLimitsTest, MessagesStayOneBoundedLineWhateverTheyQuote) {
    const AssetError error("UI/Panel.json", "children[0]." + std::string(5000, 'k'),
                           "unknown component type '" + std::string(60000, 'T') + "\n'");
    const std::string message = error.what();
    EXPECT_LT(message.size(), 800u);
    EXPECT_EQ(message.find('\n'), std::string::npos);
    EXPECT_EQ(message.rfind("UI/Panel.json: field 'children[0].kkk", 0), 0u) << message.substr(0, 80);
}

}  // namespace
}  // namespace enginetest
