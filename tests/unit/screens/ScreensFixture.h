#pragma once
// Shared set-up for the merge screen tests: the game's real assets and panel templates, a
// canvas at the phone's 1080×1920, a fresh store, the ad bridge with videos ready or not,
// whole frames of 1/30 s through the real frame loop, and a clean engine after every test.
#include "support/EngineState.h"
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/FrameLoop.h"
#include "engine/core/Screen.h"
#include "engine/platform/ads/OrvaneSdk.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/EventCenter.h"
#include "game/sdk/OrvaneManager.h"
#include "game/ui/UIManager.h"

namespace screenstest {

class ScreensFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Resources::SetRoot(SCOPEFORGE_ASSETS_DIR);
        engine::Screen::SetResolution(1080, 1920);
        engine::KeyValueStore::Close();
        engine::KeyValueStore::DeleteAll();
        DataManager::ResetRunState();
        engine::OrvaneSdk::getInstance().reset();
        canvas = engine::GameObject::Create("Canvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
        UIManager::Instance()->ClearPanelData();
        // The game's engine start-up plugs the tweens into the frame loop; so does each test.
    }

    void TearDown() override {
        UIManager::Instance()->ClearPanelData();
        ResetEngineState();
        engine::OrvaneSdk::getInstance().reset();
        engine::Screen::SetResolution(1080, 1920);
    }

    // Rewarded videos are (not) available; the first call puts the ad bridge in the scene.
    void AdsReady(bool ready) {
        if (OrvaneManager::Instance() == nullptr) {
            engine::GameObject::Create("OrvaneManager")->AddComponent<OrvaneManager>();
        }
        engine::OrvaneSdk::getInstance().setReady(ready);
    }

    // A copy of a template under the canvas, and the component of type P on its root.
    template <typename P>
    P* Instantiate(const std::string& path) {
        engine::GameObject* root = engine::Prefab::Instantiate(path, canvas);
        P* component = root->GetComponent<P>();
        EXPECT_NE(component, nullptr) << path;
        return component;
    }

    // Runs n frames of 1/30 s.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::FrameLoop::RunFrame(1.0 / 30.0);
        }
    }
    // Runs the frames of that many seconds of game time.
    static void Seconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds * 30.0 - 1e-9))); }

    static std::string TextOf(const engine::Handle<engine::Text>& text) { return text ? text->GetText() : "(none)"; }
    static bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->ActiveSelf(); }
    template <typename C>
    static bool Shown(const engine::Handle<C>& component) {
        return component && component->GetGameObject()->ActiveSelf();
    }

    engine::GameObject* canvas = nullptr;

private:
};

// Counts the broadcasts of one event without arguments while alive.
class EventCounter {
public:
    explicit EventCounter(GameEventType type) : type_(type), handler_([this] { ++count; }) {
        EventCenter::AddListener(type_, handler_);
    }
    ~EventCounter() { EventCenter::RemoveListener(type_, handler_); }
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;

    int count = 0;

private:
    GameEventType type_;
    CallBack<> handler_;
};

}  // namespace screenstest
