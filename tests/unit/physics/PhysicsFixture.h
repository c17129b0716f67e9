#pragma once
// Shared set-up for the physics tests: objects with colliders made in one line, a component
// that logs the trigger hooks it receives, and a clean engine after every test.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace physicstest {

// Logs "<own object> <enter|stay|exit> <other collider's object>"; an optional action runs
// after each entry.
class TriggerLog : public engine::Component {
public:
    explicit TriggerLog(std::vector<std::string>* log) : log_(log) {}
    const char* TypeName() const override { return "TriggerLog"; }

    void OnTriggerEnter(engine::Collider* other) override { Note("enter", other); }
    void OnTriggerStay(engine::Collider* other) override { Note("stay", other); }
    void OnTriggerExit(engine::Collider* other) override { Note("exit", other); }

    std::function<void(const std::string& kind, engine::Collider* other)> action;

private:
    void Note(const std::string& kind, engine::Collider* other) {
        log_->push_back(Name() + " " + kind + " " + other->Name());
        if (action) {
            const auto run = action;
            run(kind, other);
        }
    }

    std::vector<std::string>* log_;
};

class PhysicsFixture : public ::testing::Test {
protected:
    void TearDown() override {
        engine::World::Get().Clear();
        engine::Scheduler::Clear();
        engine::Time::Reset();
        engine::FrameLoop::Reset();
        engine::LayerMask::ResetNames();
    }

    // An object at a world position carrying a box of the given size.
    static engine::BoxCollider* Box(const std::string& name, const glm::vec3& position,
                                    const glm::vec3& size = glm::vec3(1.0f), engine::GameObject* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        object->GetTransform()->SetPosition(position);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }

    static engine::SphereCollider* Sphere(const std::string& name, const glm::vec3& position, float radius) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform()->SetPosition(position);
        auto* sphere = object->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(radius);
        return sphere;
    }

    // The name of the nearest object a ray finds, or "" for none.
    static std::string NearestName(const engine::Ray& ray, float maxDistance = engine::Physics::Infinity,
                                   int layerMask = engine::Physics::DefaultRaycastLayers) {
        engine::RaycastHit hit;
        return engine::Physics::Raycast(ray, hit, maxDistance, layerMask) ? hit.GetGameObject()->Name() : "";
    }

    static engine::Ray Forward(const glm::vec3& origin) { return engine::Ray(origin, glm::vec3(0, 0, 1)); }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::FrameLoop::RunFrame(1.0 / 30.0);
        }
    }

    std::vector<std::string> log_;
};

}  // namespace physicstest
