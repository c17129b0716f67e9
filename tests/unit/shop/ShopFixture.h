#pragma once
// Shared ground of the shop and daily package tests: the game's real assets (panel and row
// templates, catalogue, sprites), a phone-sized canvas, a fresh in-memory store, a scripted
// wall clock, whole frames of 1/30 s through the real frame loop (tweens included), pointer taps, and a record
// of the warnings and purchases the rows broadcast.
#include "support/EngineState.h"
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/FrameLoop.h"
#include "engine/core/Screen.h"
#include "engine/platform/ads/OrvaneSdk.h"
#include "engine/resources/DataAssets.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DataManager.h"
#include "game/core/EventCenter.h"
#include "game/ui/UIManager.h"

namespace shoptest {

// 2027-03-10 12:00 UTC: midday, so a day's move never lands on a time-zone edge.
constexpr double kNoon = 1805112000.0;
constexpr double kDay = 86400.0;

class ShopFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Resources::SetRoot(SCOPEFORGE_ASSETS_DIR);
        engine::Screen::SetResolution(1080, 1920);
        engine::Clock::SetScripted(kNoon);
        engine::KeyValueStore::Close();
        engine::KeyValueStore::DeleteAll();
        DataManager::ResetRunState();
        engine::OrvaneSdk::getInstance().reset();
        // Tweens step with the frames, as the running game has them.
        canvas_ = engine::GameObject::Create("Canvas", nullptr, true);
        auto* rect = Rect(canvas_);
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({0.0f, 0.0f});
        rect->SetPivot({0.0f, 0.0f});
        canvas_->AddComponent<engine::Canvas>();
        UIManager::Instance()->ClearPanelData();
        EventCenter::AddListener(GameEventType::ShowWarning, CallBack<std::string>(this, &ShopFixture::OnWarning));
        EventCenter::AddListener(GameEventType::ShopItemBuyClick, CallBack<int>(this, &ShopFixture::OnBuy));
    }

    void TearDown() override {
        EventCenter::RemoveListener(GameEventType::ShowWarning, CallBack<std::string>(this, &ShopFixture::OnWarning));
        EventCenter::RemoveListener(GameEventType::ShopItemBuyClick, CallBack<int>(this, &ShopFixture::OnBuy));
        UIManager::Instance()->ClearPanelData();
        ResetEngineState();
        engine::OrvaneSdk::getInstance().reset();
        engine::Clock::UseSystem();
    }

    // Runs frames of 1/30 s.
    static void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            engine::FrameLoop::RunFrame(1.0 / 30.0);
        }
    }

    static engine::RectTransform* Rect(const engine::GameObject* o) {
        return dynamic_cast<engine::RectTransform*>(o->GetTransform());
    }

    // The centre of a widget on screen.
    static glm::vec2 Centre(const engine::GameObject* o) {
        std::array<glm::vec3, 4> c;
        Rect(o)->GetWorldCorners(c);
        return {(c[0].x + c[2].x) / 2.0f, (c[0].y + c[2].y) / 2.0f};
    }

    // Pointer down and up on a widget's centre (a frame each).
    static void Tap(const engine::GameObject* o) {
        const glm::vec2 at = Centre(o);
        engine::Input::SetPointer(true, at);
        Frames(1);
        engine::Input::SetPointer(false, at);
        Frames(1);
    }

    // Whether a widget shows (a missing one does not).
    template <typename H>
    static bool Shown(const H& widget) {
        if (!widget) {
            return false;
        }
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(*widget)>, engine::GameObject>) {
            return widget->ActiveInHierarchy();
        } else {
            return widget->GetGameObject()->ActiveInHierarchy();
        }
    }

    void OnWarning(std::string text) { warnings.push_back(text); }
    void OnBuy(int level) { bought.push_back(level); }

    engine::GameObject* canvas_ = nullptr;
    std::vector<std::string> warnings;
    std::vector<int> bought;
};

}  // namespace shoptest
