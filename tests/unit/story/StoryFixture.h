#pragma once
// Shared ground of the story, briefing and selection tests: the real templates and data, a
// canvas at 1080×1920, an empty store, frames of 1/30 s and pointer presses, and a clean
// engine after every test.
#include "support/EngineState.h"
#include <gtest/gtest.h>

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/FrameLoop.h"
#include "engine/core/Screen.h"
#include "engine/resources/DataAssets.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/ui/UIManager.h"

namespace storytest {

class StoryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::TakeCollected();
        engine::Screen::SetResolution(1080, 1920);
        engine::Resources::SetRoot(SCOPEFORGE_ASSETS_DIR);
        engine::DataAssets::Clear();
        engine::KeyValueStore::Close();
        engine::KeyValueStore::DeleteAll();
        DataManager::ResetRunState();
        canvas = engine::GameObject::Create("Canvas", nullptr, true);
        auto* rect = Rect(canvas);
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({0.0f, 0.0f});
        rect->SetPivot({0.0f, 0.0f});
        rect->SetSizeDelta({1080.0f, 1920.0f});
        canvas->AddComponent<engine::Canvas>();
        UIManager::Instance()->ParseUIPanelTypeJson();
        UIManager::Instance()->ClearPanelData();
    }

    void TearDown() override {
        UIManager::Instance()->ClearPanelData();
        ResetEngineState();
        engine::KeyValueStore::DeleteAll();
    }

    // Opens a panel as the flows do and returns it as its class.
    template <typename P>
    static P* Open(UIPanelType type) {
        UIManager::Instance()->PushPanel(type);
        auto* panel = dynamic_cast<P*>(UIManager::Instance()->GetPeekPanel());
        EXPECT_NE(panel, nullptr);
        return panel;
    }

    static void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            engine::FrameLoop::RunFrame(1.0 / 30.0);
        }
    }

    // A press and release at a point, one frame each.
    static void Tap(glm::vec2 at) {
        engine::Input::SetPointer(true, at);
        Frames(1);
        engine::Input::SetPointer(false, at);
        Frames(1);
    }

    static engine::RectTransform* Rect(const engine::GameObject* o) {
        return o != nullptr ? dynamic_cast<engine::RectTransform*>(o->GetTransform()) : nullptr;
    }
    static bool Shown(const engine::GameObject* o) { return o != nullptr && o->ActiveInHierarchy(); }
    template <typename T>
    static std::string TextOf(const engine::Handle<T>& text) {
        return text ? text->GetText() : "(none)";
    }

    engine::GameObject* canvas = nullptr;
};

}  // namespace storytest
