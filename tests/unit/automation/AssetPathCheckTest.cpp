// The start-time check of referenced paths: a panel table record whose template is missing
// stops the game at start (exit 3) naming the table's record and field; a stage without its
// template is one warning line, and the game runs.
#include <nlohmann/json.hpp>

#include "ScriptRunFixture.h"

namespace automationtest {
namespace {

using nlohmann::json;

class AssetPathCheckTest : public ScriptRunFixture {
protected:
    // An assets folder that is the shipped one (linked entry by entry) except for the panel
    // table, which the test writes.
    fs::path assets_;

    void SetUp() override {
        ScriptRunFixture::SetUp();
        assets_ = dir_ / "assets";
        fs::create_directories(assets_);
        for (const auto& entry : fs::directory_iterator(SCOPEFORGE_ASSETS_DIR)) {
            if (entry.path().filename() != "UIPanelType.json") {
                fs::create_directory_symlink(entry.path(), assets_ / entry.path().filename());
            }
        }
    }

    json ShippedTable() const {
        json table;
        std::ifstream(fs::path(SCOPEFORGE_ASSETS_DIR) / "UIPanelType.json") >> table;
        return table;
    }

    void WriteTable(const json& table) const { std::ofstream(assets_ / "UIPanelType.json") << table.dump(2); }
};

TEST_F(AssetPathCheckTest, AMissingPanelTemplateStopsTheStartNamingTheRecord) {
    const json shipped = ShippedTable();
    ASSERT_GT(shipped["infoList"].size(), 4u);
    const std::string panel = shipped["infoList"][4]["panelTypeString"].get<std::string>();
    for (const std::string path : {"UI/Panels/NoSuchPanel", "../UIPanelType", ""}) {
        json table = shipped;
        table["infoList"][4]["path"] = path;
        WriteTable(table);
        const RunResult r = Run("quit\n", "--assets " + assets_.string());
        EXPECT_EQ(r.status, 3) << path;
        EXPECT_NE(r.err.find("error: UIPanelType.json: field 'infoList[4].path': no template '" + path + "'"),
                  std::string::npos)
            << path << ": " << r.err;
        EXPECT_NE(r.err.find("for panel " + panel), std::string::npos) << r.err;
    }
    WriteTable(shipped);
    EXPECT_EQ(Run("quit\n", "--assets " + assets_.string()).status, 0);
}

TEST_F(AssetPathCheckTest, EachStageWithoutItsTemplateIsOneWarningLine) {
    WriteTable(ShippedTable());
    json stages;
    std::ifstream(assets_ / "Config/StagesData.json") >> stages;
    std::string expected;
    for (size_t stage = 1; stage < stages["stages"].size(); ++stage) {
        const std::string name = "StageConfig/Objects/Stage" + std::to_string(stage) + ".json";
        if (!fs::exists(assets_ / name)) {
            expected += "warning: Config/StagesData.json: field 'stages[" + std::to_string(stage) +
                        "]': no stage template " + name + "; the stage plays in the demonstration street\n";
        }
    }
    ASSERT_TRUE(fs::exists(assets_ / "StageConfig/Objects/Stage1.json"));
    const RunResult r = Run("quit\n", "--assets " + assets_.string());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, expected);
}

TEST_F(AssetPathCheckTest, AFolderWithoutTheTablesChecksNothing) {
    // A folder made for one scene: no panel table, no stage catalogue.
    const fs::path scene = dir_ / "scene";
    fs::create_directories(scene);
    const RunResult r = Run("quit\n", "--assets " + scene.string());
    EXPECT_EQ(r.err.find("UIPanelType"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("warning"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace automationtest
