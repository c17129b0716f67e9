// The stage catalogue: reading records with their defaults, the repairs of the saved stage
// numbers, the bounds of GetStageData and the story lines' button text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "CatalogFixture.h"
#include "engine/resources/Resources.h"
#include "game/shoot/StagesData.h"

using catalogtest::FailingField;
using nlohmann::json;

namespace {

// Element 0 and stages 1 to 3, titled "S1" to "S3".
json StagesJson() {
    // Only the titles are set, so the other fields take their defaults. The list has four
    // elements, but the playable stages are numbers 1 to 3.
    return {{"stages", json::array({json::object(), {{"Keyword", "S1"}}, {{"Keyword", "S2"}}, {{"Keyword", "S3"}}})}};
}

// Gives each test its own three-stage catalogue, while the saved stage numbers live in the store
// that the base fixture empties.
class StagesDataTest : public catalogtest::CatalogFixture {
protected:
    StagesData catalog = StagesData::FromJson(StagesJson(), "Config/StagesData.json");
};

TEST_F(StagesDataTest, CurrentStageIsClampedIntoTheCatalogueAndStoredBack) {
    // Pairs of the stored number and the number it must become: anything below 1 turns into 1, and
    // 4 or 99 turns into 3, the last stage.
    const std::pair<int, int> cases[] = {{0, 1}, {-5, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {99, 3}};
    for (const auto& [stored, repaired] : cases) {
        DataManager::SetCurrentStageLevel(stored);
        EXPECT_EQ(catalog.GetCurrentStage().Keyword, "S" + std::to_string(repaired)) << "stored " << stored;
        // The getter also writes the repaired number back, so other readers of the saved value see
        // a valid stage.
        EXPECT_EQ(DataManager::CurrentStageLevel(), repaired) << "stored " << stored;

        // The first getter has already repaired the store, so the bad number is put back;
        // otherwise the second getter's own repair would go untested.
        DataManager::SetCurrentStageLevel(stored);
        EXPECT_EQ(catalog.GetCurrentStageObject(), "StageConfig/Objects/Stage" + std::to_string(repaired));
        EXPECT_EQ(DataManager::CurrentStageLevel(), repaired) << "stored " << stored;
    }
}

TEST_F(StagesDataTest, StageLevelIsRaisedIntoTheCatalogueButNeverLowered) {
    // Only the lower bound is enforced here: 4 and 7 stay as they are although the catalogue ends
    // at stage 3.
    const std::pair<int, int> cases[] = {{0, 1}, {-3, 1}, {2, 2}, {4, 4}, {7, 7}};
    for (const auto& [stored, kept] : cases) {
        // Written straight to the store, so the key must match the one DataManager::StageLevel
        // reads.
        engine::KeyValueStore::SetInt("StageLevel", stored);
        // Called for its effect on the store; the returned stage doesn't matter here.
        catalog.GetCurrentStage();
        EXPECT_EQ(DataManager::StageLevel(), kept) << "stored " << stored;
        engine::KeyValueStore::SetInt("StageLevel", stored);
        catalog.GetCurrentStageObject();
        EXPECT_EQ(DataManager::StageLevel(), kept) << "stored " << stored;
    }
}

TEST_F(StagesDataTest, GetStageDataCoversOnlyRealStagesAndLeavesTheStoreAlone) {
    // The length counts element 0, which makes it one more than the last stage number. Passing it
    // to GetStageData therefore gives null, so a loop over stages must run from 1 to length - 1.
    EXPECT_EQ(catalog.GetDatasLength(), 4);
    EXPECT_EQ(catalog.GetStageData(0), nullptr);
    EXPECT_EQ(catalog.GetStageData(-1), nullptr);
    EXPECT_EQ(catalog.GetStageData(4), nullptr);
    ASSERT_NE(catalog.GetStageData(1), nullptr);
    EXPECT_EQ(catalog.GetStageData(3)->Keyword, "S3");
    // The fixture emptied the store, so either key being present would mean that a plain lookup
    // had run the repair of the saved numbers.
    EXPECT_FALSE(engine::KeyValueStore::HasKey("CurrentStageLevel"));
    EXPECT_FALSE(engine::KeyValueStore::HasKey("StageLevel"));
}

TEST_F(StagesDataTest, TellsWhetherTheCurrentStageTemplateExists) {
    // The resource root is shared by the whole program, so it is remembered here and put back at
    // the end for the tests that follow.
    const auto previous = engine::Resources::Root();
    std::string pattern = (std::filesystem::temp_directory_path() / "sf-catalog-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real folder name only after
    // this call. A failure returns before the root has been changed.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path root = pattern;
    std::filesystem::create_directories(root / "StageConfig/Objects");
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is looked up.
    std::ofstream(root / "StageConfig/Objects/Stage2.json") << R"({"name": "Stage2"})";
    engine::Resources::SetRoot(root);

    DataManager::SetCurrentStageLevel(2);
    EXPECT_TRUE(catalog.HasCurrentStageObject());
    // Stage 3 is in the catalogue but has no template in this folder, so the answer is false
    // because of the file, not because of the number.
    DataManager::SetCurrentStageLevel(3);
    EXPECT_FALSE(catalog.HasCurrentStageObject());

    // The checks above don't stop the test when they fail, so the root is restored and the folder
    // removed either way.
    engine::Resources::SetRoot(previous);
    std::filesystem::remove_all(root);
}

// An empty record is valid. Several defaults are not zero: the screen rates, the sensitivity,
// daylight and the single enemy, the last because an EnemyCount of 0 is refused when a catalogue
// is loaded.
TEST(BaseStageTest, MissingFieldsTakeTheirDefaults) {
    const BaseStage stage = BaseStage::FromJson(json::object(), "Config/StagesData.json");
    EXPECT_EQ(stage.Keyword, "");
    EXPECT_FALSE(stage.HasPlot);
    EXPECT_TRUE(stage.plots.empty());
    EXPECT_EQ(stage.cameraPos, glm::vec3(0.0f));
    EXPECT_EQ(stage.cameraIniteFieldView, 0.0f);
    EXPECT_EQ(stage.screenHeightMinRate, 0.6f);
    EXPECT_EQ(stage.screenHeightMaxRate, 0.8f);
    EXPECT_EQ(stage.screenWidthRate, 1.0f);
    EXPECT_EQ(stage.needWeaponLevel, 0);
    EXPECT_EQ(stage.EnemyCount, 1);
    EXPECT_EQ(stage.rewardCoin, 0.0);
    EXPECT_EQ(stage.sensitivity, 0.03f);
    EXPECT_TRUE(stage.isDay);
}

TEST(BaseStageTest, ReadsEveryFieldAndStoryLinesByNameOrNumber) {
    // The two story lines give their type in different forms, the first by name and the second by
    // number, where 4 stands for EventButton.
    const json record = json::parse(R"({
        "Imformation": "brief", "Keyword": "title", "Tips": "hint", "HasPlot": true,
        "plots": [ {"plotType": "OtherImage", "PlotStr": "UI/Plot/Portrait1"},
                   {"plotType": 4, "PlotStr": "Go|PlotsComplete"} ],
        "cameraPos": [1, 12.5, -40], "cameraAngle": [9, -5, 0],
        "cameraIniteFieldView": 55, "cameraTargetFieldView": 18,
        "screenHeightMinRate": 0.5, "screenHeightMaxRate": 0.7, "screenWidthRate": 0.9,
        "needWeaponLevel": 12, "EnemyCount": 3, "rewardCoin": 3.4e6, "sensitivity": 0.025, "isDay": false })");
    const BaseStage stage = BaseStage::FromJson(record, "Config/StagesData.json");
    EXPECT_EQ(stage.Imformation, "brief");
    EXPECT_EQ(stage.Tips, "hint");
    // Must stop the test on a wrong size, since the next lines index both elements.
    ASSERT_EQ(stage.plots.size(), 2u);
    EXPECT_EQ(stage.plots[0].plotType, PlotType::OtherImage);
    EXPECT_EQ(stage.plots[1].plotType, PlotType::EventButton);
    EXPECT_EQ(stage.plots[1].PlotStr, "Go|PlotsComplete");
    EXPECT_EQ(stage.cameraPos, glm::vec3(1.0f, 12.5f, -40.0f));
    EXPECT_EQ(stage.cameraAngle, glm::vec3(9.0f, -5.0f, 0.0f));
    EXPECT_EQ(stage.cameraTargetFieldView, 18.0f);
    EXPECT_EQ(stage.screenWidthRate, 0.9f);
    EXPECT_EQ(stage.EnemyCount, 3);
    EXPECT_EQ(stage.rewardCoin, 3.4e6);
    // 0.025 has no exact float form; the value read must round to the same float as the literal.
    EXPECT_EQ(stage.sensitivity, 0.025f);
    EXPECT_FALSE(stage.isDay);
}

TEST(StagesDataFileTest, MalformedCataloguesNameTheField) {
    // Pairs an edit that breaks the valid document with the path of the field the loader must
    // blame.
    struct Case {
        const char* what;
        std::function<void(json&)> spoil;
        const char* field;
    };
    // The limits show in the near misses: 1e39 is a valid double but too large for a float, and
    // line type 5 is one past EventButton, the highest. Element 0 alone doesn't count as a stage,
    // so a list holding just that is refused as a whole.
    const Case cases[] = {
        {"no stages", [](json& j) { j.erase("stages"); }, "stages"},
        {"only element 0", [](json& j) { j["stages"] = json::array({json::object()}); }, "stages"},
        {"stage not an object", [](json& j) { j["stages"][2] = "stage"; }, "stages[2]"},
        {"count as text", [](json& j) { j["stages"][1]["EnemyCount"] = "two"; }, "stages[1].EnemyCount"},
        {"no enemies", [](json& j) { j["stages"][1]["EnemyCount"] = 0; }, "stages[1].EnemyCount"},
        {"negative reward", [](json& j) { j["stages"][3]["rewardCoin"] = -1; }, "stages[3].rewardCoin"},
        {"short position", [](json& j) { j["stages"][2]["cameraPos"] = json::array({1, 2}); }, "stages[2].cameraPos"},
        {"huge angle", [](json& j) { j["stages"][2]["cameraAngle"] = json::array({1e39, 0, 0}); }, "stages[2].cameraAngle"},
        {"day as text", [](json& j) { j["stages"][1]["isDay"] = "yes"; }, "stages[1].isDay"},
        {"misspelt field", [](json& j) { j["stages"][1]["enemyCount"] = 2; }, "stages[1].enemyCount"},
        {"story not a list", [](json& j) { j["stages"][1]["plots"] = "story"; }, "stages[1].plots"},
        {"unknown line type",
         [](json& j) { j["stages"][1]["plots"] = json::parse(R"([{"plotType": "Narrator", "PlotStr": "x"}])"); },
         "stages[1].plots[0].plotType"},
        {"line type out of range",
         [](json& j) { j["stages"][1]["plots"] = json::parse(R"([{"plotType": 5, "PlotStr": "x"}])"); },
         "stages[1].plots[0].plotType"},
        {"line text as number",
         [](json& j) {
             // The first line is valid, so the error has to point at index 1 and not merely at the
             // list.
             j["stages"][1]["plots"] = json::parse(R"([{"plotType": 0, "PlotStr": "a"}, {"plotType": 0, "PlotStr": 5}])");
         },
         "stages[1].plots[1].PlotStr"},
    };
    for (const auto& c : cases) {
        // Each case spoils its own copy, so faults don't add up from one case to the next.
        json j = StagesJson();
        c.spoil(j);
        EXPECT_EQ(FailingField([&] { StagesData::FromJson(j, "Config/StagesData.json"); }), c.field) << c.what;
    }
}

TEST(PlotStructTest, ButtonLinesSplitAtTheFirstBar) {
    struct Case {
        const char* text;
        const char* caption;
        const char* event;
    };
    // Text without a bar is all caption and has no event. With two bars the event ends at the
    // second one, and "extra" appears in neither part.
    const Case cases[] = {
        {"Gear up|ClosePlotsAndIniteMerge", "Gear up", "ClosePlotsAndIniteMerge"},
        {"No event here", "No event here", ""},
        {"|PlotsComplete", "", "PlotsComplete"},
        {"Go|PlotsComplete|extra", "Go", "PlotsComplete"},
    };
    for (const auto& c : cases) {
        PlotStruct line;
        line.plotType = PlotType::EventButton;
        line.PlotStr = c.text;
        EXPECT_EQ(line.ButtonCaption(), c.caption) << c.text;
        EXPECT_EQ(line.ButtonEventName(), c.event) << c.text;
    }
}

TEST(PlotTypeTest, NamesRoundTrip) {
    // Relies on the types being numbered from 0 without gaps up to PlotTypeCount - 1.
    for (int i = 0; i < PlotTypeCount; ++i) {
        PlotType read = PlotType::SelfPlot;
        ASSERT_TRUE(EnumFromName(ToString(static_cast<PlotType>(i)), read));
        EXPECT_EQ(static_cast<int>(read), i);
    }
    PlotType untouched = PlotType::OtherPlot;
    // Names are case-sensitive, and a failed lookup leaves the caller's variable unchanged.
    EXPECT_FALSE(EnumFromName("otherplot", untouched));
    EXPECT_EQ(untouched, PlotType::OtherPlot);
    // A number outside the enum is written as its digits.
    EXPECT_EQ(ToString(static_cast<PlotType>(9)), "9");
}

}  // namespace
