#pragma once
// Shared ground of the tutorial and options tests: the game's real assets (panel templates and
// sprites), a canvas at the phone's 1080×1920 as the scenes have it, a fresh in-memory store,
// whole frames of 1/30 s through the real frame loop (UI events are dispatched there, tweens
// advance) and
// pointer taps, with a clean engine and panel stack after every test.
#include "support/EngineState.h"
#include <gtest/gtest.h>

#include <array>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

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
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DataManager.h"
#include "game/ui/UIManager.h"

namespace tutorialtest {

class TutorialFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Resources::SetRoot(SCOPEFORGE_ASSETS_DIR);
        engine::Screen::SetResolution(1080, 1920);
        engine::KeyValueStore::Close();
        engine::KeyValueStore::DeleteAll();
        DataManager::ResetRunState();
        canvas_ = engine::GameObject::Create("Canvas", nullptr, true);
        Rect(canvas_)->SetAnchorMin({0.0f, 0.0f});
        Rect(canvas_)->SetAnchorMax({0.0f, 0.0f});
        Rect(canvas_)->SetPivot({0.0f, 0.0f});
        canvas_->AddComponent<engine::Canvas>();
        UIManager::Instance()->ClearPanelData();
    }

    void TearDown() override {
        UIManager::Instance()->ClearPanelData();
        ResetEngineState();
        engine::Screen::SetResolution(1080, 1920);
    }

    // Runs frames of 1/30 s.
    static void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            engine::FrameLoop::RunFrame(1.0 / 30.0);
        }
    }
    // Runs whole frames for about this many seconds.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 30.0 + 0.5)); }

    static engine::RectTransform* Rect(engine::GameObject* o) {
        return dynamic_cast<engine::RectTransform*>(o->GetTransform());
    }

    // A UI object anchored at its parent's lower-left corner, its pivot (the centre) at position.
    static engine::GameObject* Widget(const std::string& name, engine::GameObject* parent, glm::vec2 position,
                                      glm::vec2 size) {
        engine::GameObject* o = engine::GameObject::Create(name, parent, true);
        engine::RectTransform* r = Rect(o);
        r->SetAnchorMin({0.0f, 0.0f});
        r->SetAnchorMax({0.0f, 0.0f});
        r->SetSizeDelta(size);
        r->SetAnchoredPosition(position);
        return o;
    }

    // A widget with an image and a button whose clicks count into *clicks.
    static engine::Button* CountingButton(const std::string& name, engine::GameObject* parent, glm::vec2 position,
                                          glm::vec2 size, int* clicks) {
        engine::GameObject* o = Widget(name, parent, position, size);
        o->AddComponent<engine::Image>();
        auto* button = o->AddComponent<engine::Button>();
        button->AddListener([clicks] { ++*clicks; });
        return button;
    }

    // Pointer down and up at a screen point (a frame each).
    static void Tap(glm::vec2 at) {
        engine::Input::SetPointer(true, at);
        Frames(1);
        engine::Input::SetPointer(false, at);
        Frames(1);
    }

    // The centre of a widget on screen.
    static glm::vec2 Centre(engine::GameObject* o) {
        std::array<glm::vec3, 4> c;
        Rect(o)->GetWorldCorners(c);
        return {(c[0].x + c[2].x) / 2.0f, (c[0].y + c[2].y) / 2.0f};
    }

    engine::GameObject* canvas_ = nullptr;

private:
};

}  // namespace tutorialtest
