#pragma once
// Shared set-up for the UI tests: a canvas at the phone's 1080×1920, widgets placed by
// anchors, whole frames of 1/30 s through the real frame loop (UI events are dispatched there)
// and pointer taps, with a clean engine after every test.
#include "support/EngineState.h"
#include <gtest/gtest.h>

#include <string>

#include <glm/vec2.hpp>

#include "engine/input/Input.h"
#include "engine/platform/FrameLoop.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override { engine::Screen::SetResolution(1080, 1920); }

    void TearDown() override {
        ResetEngineState();
        engine::Screen::SetResolution(1080, 1920);
    }

    static void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            engine::FrameLoop::RunFrame(1.0 / 30.0);
        }
    }

    static engine::RectTransform* Rect(engine::GameObject* o) {
        return dynamic_cast<engine::RectTransform*>(o->GetTransform());
    }

    // A root object named "Canvas" with a Canvas component.
    static engine::GameObject* MakeCanvas() {
        engine::GameObject* canvas = engine::GameObject::Create("Canvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
        return canvas;
    }

    // A UI object with point anchors at the parent's lower-left corner, so its pivot sits at
    // position (in the parent's units).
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

    // A widget with an image (a ray-cast target).
    static engine::GameObject* Panel(const std::string& name, engine::GameObject* parent, glm::vec2 position,
                                     glm::vec2 size) {
        engine::GameObject* o = Widget(name, parent, position, size);
        o->AddComponent<engine::Image>();
        return o;
    }

    // A widget with an image and a button whose clicks count into *clicks.
    static engine::Button* CountingButton(const std::string& name, engine::GameObject* parent, glm::vec2 position,
                                          glm::vec2 size, int* clicks) {
        engine::GameObject* o = Panel(name, parent, position, size);
        auto* button = o->AddComponent<engine::Button>();
        button->AddListener([clicks] { ++*clicks; });
        return button;
    }

    // Pointer down at a point (one frame), then up at another (one frame).
    static void Tap(glm::vec2 down, glm::vec2 up) {
        engine::Input::SetPointer(true, down);
        Frames(1);
        engine::Input::SetPointer(false, up);
        Frames(1);
    }
    static void Tap(glm::vec2 at) { Tap(at, at); }
};

}  // namespace uitest
