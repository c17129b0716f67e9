#pragma once
// Shared set-up for the engine core tests: whole frames of 1/30 s through the real frame loop,
// a probe component that writes its hooks to a log, and a clean engine after every test.
#include "support/EngineState.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/FrameLoop.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace enginetest {

// The hooks seen, in order, as "name.Hook" entries.
using HookLog = std::vector<std::string>;

// Logs every lifecycle hook; optional actions run inside Awake, Start, Update and OnDestroy.
class Probe : public engine::Component {
public:
    const char* TypeName() const override { return "Probe"; }

    explicit Probe(HookLog* log = nullptr, std::string tag = "") : log_(log), tag_(std::move(tag)) {}

    void Awake() override { Hit("Awake", onAwake); }
    void OnEnable() override { Hit("OnEnable", nullptr); }
    void Start() override { Hit("Start", onStart); }
    void Update() override {
        ++updates;
        Hit("Update", onUpdate);
    }
    void FixedUpdate() override {
        ++fixedUpdates;
        fixedDelta = engine::Time::DeltaTime();
    }
    void OnDisable() override { Hit("OnDisable", nullptr); }
    void OnDestroy() override { Hit("OnDestroy", onDestroy); }

    std::function<void(Probe&)> onAwake;
    std::function<void(Probe&)> onStart;
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onDestroy;
    int updates = 0;
    int fixedUpdates = 0;
    float fixedDelta = 0.0f;

private:
    void Hit(const char* hook, const std::function<void(Probe&)>& action) {
        if (log_ != nullptr) {
            log_->push_back((tag_.empty() ? Name() : tag_) + "." + hook);
        }
        if (action) {
            const auto run = action;  // a copy, so the action may replace itself
            run(*this);
        }
    }

    HookLog* log_;
    std::string tag_;
};

class EngineFixture : public ::testing::Test {
public:
    // Outlives TearDown, which still runs the hooks of the objects it clears.
    HookLog log_;

protected:
    void TearDown() override {
        ResetEngineState();
    }

    // Runs n frames of 1/30 s.
    static void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            engine::FrameLoop::RunFrame(1.0 / 30.0);
        }
    }

    // The log entries that end in a hook name, e.g. Only(log, "Start").
    static HookLog Only(const HookLog& log, const std::string& hook) {
        HookLog out;
        for (const auto& entry : log) {
            if (entry.size() > hook.size() && entry.compare(entry.size() - hook.size(), hook.size(), hook) == 0 &&
                entry[entry.size() - hook.size() - 1] == '.') {
                out.push_back(entry);
            }
        }
        return out;
    }
};

}  // namespace enginetest
