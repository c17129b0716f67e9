#pragma once
// The common ground of the ad tests: a fresh SDK, frame clock, world and temporary data folder
// for every test, a scripted wall clock, and a timeline on which tests note what happened in
// which frame.
#include "support/EngineState.h"
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/ads/OrvaneSdk.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

class SdkFixture : public ::testing::Test {
protected:
    static constexpr double kClockStart = 1700000000.0;

    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::TakeCollected();
        engine::Time::Reset();
        engine::FrameLoop::Reset();
        engine::Clock::SetScripted(kClockStart);
        engine::OrvaneSdk::getInstance().reset();
        char pattern[] = "/tmp/sdk-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dataDir = pattern;
        engine::Application::SetPersistentDataPath(dataDir);
    }

    void TearDown() override {
        for (const int id : hooks) {
            engine::FrameLoop::RemoveHook(id);
        }
        ResetEngineState();
        engine::OrvaneSdk::getInstance().reset();
        engine::Clock::UseSystem();
        engine::Application::SetPersistentDataPath(".");
        std::filesystem::remove_all(dataDir);
    }

    // Runs frames of 1/30 s through the real frame loop.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::FrameLoop::RunFrame(1.0 / 30);
        }
    }

    // Writes "FRAME what" to the timeline.
    void Note(const std::string& what) { timeline.push_back(std::to_string(engine::Time::FrameCount()) + " " + what); }

    // Notes "FRAME start" at every frame start, after the SDK has delivered that frame's events.
    void NoteFrameStarts() {
        hooks.push_back(engine::FrameLoop::AddHook(engine::FramePhase::FrameStart, [this] { Note("start"); }));
    }

    std::filesystem::path dataDir;
    std::vector<std::string> timeline;
    std::vector<int> hooks;
};
