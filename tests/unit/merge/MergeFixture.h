#pragma once
// A small merge board for the controller's tests: real cell objects (picture, level and coin
// texts) in board order under one parent, a controller on an inactive object (so that no
// scene start runs and the tests call its steps themselves), the game's weapon catalogue, an
// empty store, and a clean engine after every test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/DataAssets.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/merge/ItemNodeDatas.h"
#include "game/merge/MergeGameManager.h"
#include "game/merge/screens/NodeGridComponent.h"
#include "game/ui/UIManager.h"

namespace mergetest {

class MergeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(SCOPEFORGE_ASSETS_DIR);
        engine::KeyValueStore::DeleteAll();
        DataManager::ResetRunState();
        catalogue_ = engine::DataAssets::Load<ItemNodeDatas>(ItemNodeDatas::ResourcePath);
    }

    void TearDown() override {
        UIManager::Instance()->ClearPanelData();
        engine::World::Get().Clear();
        engine::TweenManager::KillAll();
        engine::Scheduler::Clear();
        engine::Time::Reset();
        engine::Clock::UseSystem();
        engine::KeyValueStore::DeleteAll();
        DataManager::ResetRunState();
    }

    // Builds a board whose cells hold these levels (stored first, as a saved game would) and a
    // controller that has started it; the fixed-step tick runs once hasInite is set.
    MergeGameManager* StartBoard(const std::vector<int>& levels) {
        for (size_t i = 0; i < levels.size(); ++i) {
            DataManager::SaveGridItemLevel(static_cast<int>(i), levels[i]);
        }
        engine::GameObject* board = engine::GameObject::Create("Board", nullptr, true);
        for (size_t i = 0; i < levels.size(); ++i) {
            cells_.push_back(NewCell(board, static_cast<int>(i)));
        }
        engine::GameObject* object = engine::GameObject::Create("MergeGameManager");
        object->SetActive(false);
        manager_ = object->AddComponent<MergeGameManager>();
        manager_->_itemNodeData = catalogue_;
        manager_->IniteGridLevel();
        return manager_;
    }

    // The levels the cells show, in board order.
    std::vector<int> Levels() const {
        std::vector<int> levels;
        for (const NodeGridComponent* cell : cells_) {
            levels.push_back(cell->Level());
        }
        return levels;
    }

    // Runs n fixed steps of the controller's tick.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            manager_->FixedUpdate();
        }
    }

    // Advances the tweens by n frames of 1/30 s.
    static void TweenFrames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Time::BeginFrame(1.0 / 30.0);
            engine::TweenManager::Update();
        }
    }

    std::shared_ptr<const ItemNodeDatas> catalogue_;
    std::vector<NodeGridComponent*> cells_;
    MergeGameManager* manager_ = nullptr;

private:
    static NodeGridComponent* NewCell(engine::GameObject* board, int index) {
        engine::GameObject* cell = engine::GameObject::Create("Cell" + std::to_string(index), board, true);
        auto* grid = cell->AddComponent<NodeGridComponent>();
        engine::GameObject* item = engine::GameObject::Create("_itemImage", cell, true);
        grid->_itemImage = item->AddComponent<engine::Image>();
        item->SetActive(false);
        grid->_levelTxt = engine::GameObject::Create("_levelTxt", cell, true)->AddComponent<engine::Text>();
        engine::GameObject* coin = engine::GameObject::Create("_coinTxt", cell, true);
        grid->_coinTxt = coin->AddComponent<engine::Text>();
        coin->AddComponent<engine::CanvasGroup>();
        coin->SetActive(false);
        return grid;
    }
};

}  // namespace mergetest
