#pragma once
// Shared set-up for the tween tests: real scene objects, frames of 1/30 s driven by hand, and a
// clean world, tween list and clock after every test.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

class TweenFixture : public ::testing::Test {
protected:
    void TearDown() override {
        engine::World::Get().Clear();
        engine::TweenManager::KillAll();
        engine::Time::Reset();
    }

    // Runs n frames of the given length: the clock, then the tween step.
    static void Frames(int n, double seconds = 1.0 / 30.0) {
        for (int i = 0; i < n; ++i) {
            engine::Time::BeginFrame(seconds);
            engine::TweenManager::Update();
        }
    }

    static engine::Transform* NewTransform(const char* name = "Tweened") {
        return engine::GameObject::Create(name)->GetTransform();
    }

    // Whether two rotations turn things the same way (q and -q are the same rotation).
    static bool SameRotation(const glm::quat& a, const glm::quat& b, float tolerance = 1e-5f) {
        return std::abs(glm::dot(glm::normalize(a), glm::normalize(b))) > 1.0f - tolerance;
    }
};
