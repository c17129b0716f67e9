#pragma once
// Shared ground of the achievement panel tests: the real templates and data, a scene with a
// canvas and the ads bridge, an empty store, frames of 1/30 s, and helpers to find rows.
#include "support/EngineState.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/ads/OrvaneSdk.h"
#include "engine/resources/DataAssets.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/achieve/AchievePanel.h"
#include "game/achieve/AchieveUiItem.h"
#include "game/core/DataManager.h"
#include "game/core/EventCenter.h"
#include "game/sdk/OrvaneManager.h"
#include "game/ui/UIManager.h"

class AchieveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Resources::SetRoot(SCOPEFORGE_ASSETS_DIR);
        engine::DataAssets::Clear();
        engine::KeyValueStore::Close();
        engine::KeyValueStore::DeleteAll();
        DataManager::ResetRunState();
        engine::OrvaneSdk::getInstance().reset();
        canvas = engine::GameObject::Create("Canvas", nullptr, true);
        auto* canvasRect = static_cast<engine::RectTransform*>(canvas->GetTransform());
        canvasRect->SetAnchorMin({0.0f, 0.0f});
        canvasRect->SetAnchorMax({0.0f, 0.0f});
        canvasRect->SetPivot({0.0f, 0.0f});
        canvasRect->SetSizeDelta({1080.0f, 1920.0f});
        engine::GameObject::Create("OrvaneManager")->AddComponent<OrvaneManager>();
        UIManager::Instance()->ParseUIPanelTypeJson();
        UIManager::Instance()->ClearPanelData();
        EventCenter::AddListener(GameEventType::UpdateAchieveSort, CallBack<>(this, &AchieveFixture::OnSortAsked));
        Frames(1);
    }

    void TearDown() override {
        EventCenter::RemoveListener(GameEventType::UpdateAchieveSort, CallBack<>(this, &AchieveFixture::OnSortAsked));
        UIManager::Instance()->ClearPanelData();
        ResetEngineState();
        engine::OrvaneSdk::getInstance().reset();
        engine::KeyValueStore::DeleteAll();
    }

    // Runs n frames of 1/30 s.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::FrameLoop::RunFrame(1.0 / 30.0);
        }
    }
    // Runs frames for at least this many seconds.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 30.0) + 1); }

    // Opens the panel as the merge screen does and returns it.
    AchievePanel* Open() {
        UIManager::Instance()->PushPanel(UIPanelType::AchievePanel);
        panel = dynamic_cast<AchievePanel*>(UIManager::Instance()->GetPeekPanel());
        EXPECT_NE(panel, nullptr);
        panel->SetInfor(false, "12");
        return panel;
    }
    void Close() { UIManager::Instance()->PopPanel(); }

    // The rows on screen in list order.
    std::vector<AchieveUiItem*> Rows() const {
        std::vector<AchieveUiItem*> rows;
        for (const auto& item : panel->achieveUiItems) {
            if (item) {
                rows.push_back(item.Get());
            }
        }
        return rows;
    }
    // The kinds of the rows in list order.
    std::vector<AchieveType> Order() const {
        std::vector<AchieveType> kinds;
        for (AchieveUiItem* row : Rows()) {
            kinds.push_back(row->AchieveType());
        }
        return kinds;
    }
    // The row of a kind, or null.
    AchieveUiItem* Row(AchieveType type) const {
        for (AchieveUiItem* row : Rows()) {
            if (row->AchieveType() == type) {
                return row;
            }
        }
        return nullptr;
    }
    // The shipped achievement data, which the panel's template names.
    static const AchieveDatas& Datas() { return *engine::DataAssets::Load<AchieveDatas>(AchieveDatas::ResourcePath); }
    static const AchieveBaseData& Data(AchieveType type) { return *Datas().GetData(type); }

    static std::string TextOf(const engine::Handle<engine::Text>& text) { return text ? text->GetText() : "(none)"; }
    static bool Shown(engine::GameObject* object) { return object != nullptr && object->ActiveInHierarchy(); }
    static float RowY(const AchieveUiItem* row) {
        return static_cast<engine::RectTransform*>(row->GetTransform())->AnchoredPosition().y;
    }

    void OnSortAsked() { ++sortRequests; }

    engine::GameObject* canvas = nullptr;
    AchievePanel* panel = nullptr;
    int sortRequests = 0;
};
