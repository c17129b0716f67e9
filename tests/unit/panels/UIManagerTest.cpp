// The panel stack on real templates: lifecycle calls in order, reuse within a scene, fresh
// panels after the records are cleared, draw order under the canvas, and table errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/platform/FrameLoop.h"
#include "engine/resources/AssetError.h"
#include "engine/resources/DataAssets.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "game/ui/UIManager.h"

namespace fs = std::filesystem;

namespace {

// The list lives in a function, so it is built on first use and stays valid for the whole run.
// Every test shares it, which is why SetUp empties it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// A panel that records every operation the manager calls, by its object's name.
class RecordingPanel : public BasePanel {
public:
    const char* TypeName() const override { return "RecordingPanel"; }
    void OnInite() override { Calls().push_back(Name() + ".OnInite"); }
    // The base method runs first and the call is recorded after it returns. OnInite, OnPause and
    // OnResume replace the base versions and only record.
    void OnEnter() override {
        BasePanel::OnEnter();
        Calls().push_back(Name() + ".OnEnter");
    }
    void OnPause() override { Calls().push_back(Name() + ".OnPause"); }
    void OnResume() override { Calls().push_back(Name() + ".OnResume"); }
    void OnExit() override {
        BasePanel::OnExit();
        Calls().push_back(Name() + ".OnExit");
    }
};
// Registration happens while globals are initialised, before a test body runs, so the templates'
// "type": "RecordingPanel" can be resolved. The string here and the one in the JSON must match
// exactly.
const bool uIManagerTestRegistered = engine::ComponentRegistry::Register<RecordingPanel>("RecordingPanel");

class UIManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders. A folder left under a reused id is removed before the new one is made.
        root_ = fs::temp_directory_path() / ("scopeforge-panels-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "UI");
        for (const char* name : {"ShopPanel", "OptionPanel"}) {
            std::ofstream(root_ / "UI" / (std::string(name) + ".json"))
                << R"({"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                      "active": false, "components": [{"type": "RecordingPanel"}]})";
        }
        // Paths are relative to the resources root and leave out the .json ending that the
        // template files carry on disk.
        WriteTable(R"({"infoList": [{"panelTypeString": "ShopPanel", "path": "UI/ShopPanel"},
                                    {"panelTypeString": "OptionPanel", "path": "UI/OptionPanel"}]})");
        engine::Resources::SetRoot(root_);
        engine::DataAssets::Clear();
        // The canvas gets a child before a panel is pushed, so the panels have to share its child
        // list with another object.
        canvas_ = engine::GameObject::Create("Canvas", nullptr, true);
        engine::GameObject::Create("Background", canvas_, true);
        manager_ = UIManager::Instance();
        // The manager is one instance for the whole process, so its table and panel records
        // outlast a test. Both are renewed here, and the call list is emptied last so that set-up
        // leaves no entries in it.
        manager_->ParseUIPanelTypeJson();
        manager_->ClearPanelData();
        Calls().clear();
    }
    void TearDown() override {
        // Records go before the world that owns the panel objects, and the resources root is
        // pointed back at the game's assets before the folder is deleted.
        manager_->ClearPanelData();
        engine::World::Get().Clear();
        engine::Scheduler::Clear();
        engine::Time::Reset();
        engine::Resources::SetRoot(SCOPEFORGE_ASSETS_DIR);
        fs::remove_all(root_);
    }
    void WriteTable(const std::string& json) {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the cache is cleared. Clearing makes the next parse read the new table.
        std::ofstream(root_ / "UIPanelType.json") << json;
        engine::Resources::ClearCache();
    }

    fs::path root_;
    engine::GameObject* canvas_ = nullptr;
    UIManager* manager_ = nullptr;
};

TEST_F(UIManagerTest, PushPausesAndPopResumesInOrder) {
    manager_->PushPanel(UIPanelType::ShopPanel);
    manager_->PushPanel(UIPanelType::OptionPanel);
    EXPECT_EQ(manager_->PanelStackCount(), 2);
    manager_->PopPanel();
    manager_->PopPanel();
    manager_->PopPanel();  // empty: nothing happens
    // Comparing the whole list fixes both order and number of calls. The covered panel is paused
    // before the new one is initialised, and on a pop the top panel exits before the one below
    // resumes. The second pop finds nothing below, so ShopPanel gets no further OnResume.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"ShopPanel.OnInite", "ShopPanel.OnEnter", "ShopPanel.OnPause",
                                                 "OptionPanel.OnInite", "OptionPanel.OnEnter", "OptionPanel.OnExit",
                                                 "ShopPanel.OnResume", "ShopPanel.OnExit"}));
    EXPECT_EQ(manager_->PanelStackCount(), 0);
    // Peeking at an empty stack throws, while popping one is quietly ignored.
    EXPECT_THROW(manager_->GetPeekPanel(), std::out_of_range);
}

TEST_F(UIManagerTest, APanelIsReusedWithinASceneAndFreshAfterClearing) {
    manager_->PushPanel(UIPanelType::ShopPanel);
    BasePanel* first = manager_->GetPeekPanel();
    manager_->PopPanel();
    // Popping switches the object off but keeps it, so this pointer is still good to read here. It
    // must not be used once the scene is unloaded below.
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
    manager_->PushPanel(UIPanelType::ShopPanel);
    EXPECT_EQ(manager_->GetPeekPanel(), first);
    // OnInite belongs to building the panel and OnEnter to each push, so two pushes of one object
    // give one and two.
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "ShopPanel.OnInite"), 1);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "ShopPanel.OnEnter"), 2);

    // A new scene: the old panel died with it; clearing the records makes the next push fresh.
    engine::World::Get().UnloadScene();
    // Unloading leaves canvas_ pointing at a dead object, so it is replaced before the next push
    // needs a canvas to parent to.
    canvas_ = engine::GameObject::Create("Canvas", nullptr, true);
    manager_->ClearPanelData();
    manager_->PushPanel(UIPanelType::ShopPanel);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "ShopPanel.OnInite"), 2);
    EXPECT_EQ(manager_->GetPeekPanel()->GetTransform()->Parent(), canvas_->GetTransform());
}

TEST_F(UIManagerTest, APushedPanelIsTheCanvasLastChild) {
    manager_->PushPanel(UIPanelType::ShopPanel);
    manager_->PushPanel(UIPanelType::OptionPanel);
    manager_->PopPanel();
    manager_->PopPanel();
    // Both panels are already children, made in the order ShopPanel, OptionPanel. Pushing them
    // again in the opposite order must move each to the end; without that move OptionPanel would
    // still be last.
    manager_->PushPanel(UIPanelType::OptionPanel);
    manager_->PushPanel(UIPanelType::ShopPanel);
    const auto& children = canvas_->Children();
    EXPECT_EQ(children.back()->Name(), "ShopPanel");
    EXPECT_EQ(children[children.size() - 2]->Name(), "OptionPanel");
    EXPECT_EQ(manager_->StackTypes(), (std::vector<UIPanelType>{UIPanelType::OptionPanel, UIPanelType::ShopPanel}));
}

TEST_F(UIManagerTest, MalformedTablesNameTheRecord) {
    struct Case {
        const char* json;
        const char* field;
    };
    // A repeated type is blamed on the later record, hence index 1. A missing list has no record
    // to point at, so only its own name is reported.
    const Case cases[] = {
        {R"({"infoList": [{"panelTypeString": "ShopPanel", "path": "UI/ShopPanel"},
                          {"panelTypeString": "ShopPanel", "path": "UI/Other"}]})",
         "infoList[1].panelTypeString"},
        {R"({"infoList": [{"panelTypeString": "NoSuchPanel", "path": "UI/ShopPanel"}]})",
         "infoList[0].panelTypeString"},
        {R"({"infoList": [{"panelTypeString": "ShopPanel"}]})", "infoList[0].path"},
        {R"({"panels": []})", "infoList"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        WriteTable(c.json);
        try {
            manager_->ParseUIPanelTypeJson();
            // Reached only when parsing returns normally. The failure is not fatal, so the
            // remaining tables are still tried.
            ADD_FAILURE() << "expected the table to be refused";
        } catch (const engine::AssetError& e) {
            EXPECT_EQ(e.File(), "UIPanelType.json");
            EXPECT_EQ(e.Field(), c.field);
        }
    }
}

TEST(UIPanelTable, EveryPanelTypeHasAPathInTheGameTable) {
    engine::Resources::SetRoot(SCOPEFORGE_ASSETS_DIR);
    UIManager* manager = UIManager::Instance();
    manager->ParseUIPanelTypeJson();
    // The loop relies on the enum's values running from 0 to UIPanelTypeCount - 1 without gaps.
    for (int i = 0; i < UIPanelTypeCount; ++i) {
        const auto type = static_cast<UIPanelType>(i);
        EXPECT_FALSE(manager->PathOf(type).empty()) << ToString(type);
        // The file name after the last slash must equal the type's name: in "UI/ShopPanel" the
        // slash is at 2, so the text from 3 on is compared. With no slash, rfind gives npos,
        // adding 1 wraps to 0, and the whole path is compared.
        EXPECT_EQ(manager->PathOf(type).substr(manager->PathOf(type).rfind('/') + 1), ToString(type));
    }
}

}  // namespace
