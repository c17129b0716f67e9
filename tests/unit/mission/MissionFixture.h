#pragma once
// Shared ground of the mission tests: the real mission scene, panels and stage catalogue on a
// 1080×1920 screen at Best quality, with the run's managers (ads, sound, haptics) kept alive as
// the splash leaves them, an empty store, frames of 1/30 s, a pointer, and a clean engine after
// every test. A small fake target stands in for the real ones: it records the colliders it is
// shot through.
#include "support/EngineState.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Application.h"
#include "engine/platform/FrameLoop.h"
#include "engine/core/Screen.h"
#include "engine/platform/ads/OrvaneSdk.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/resources/DataAssets.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "game/audio/SoundManager.h"
#include "game/audio/VibrationsManager.h"
#include "game/core/DataManager.h"
#include "game/core/EventCenter.h"
#include "game/core/QuilityLevel.h"
#include "game/sdk/OrvaneManager.h"
#include "game/shoot/ShootGameManager.h"
#include "game/shoot/ShootGamePanel.h"
#include "game/shoot/SnipeController.h"
#include "game/shoot/targets/BaseTarget.h"
#include "game/ui/UIManager.h"

namespace missiontest {

// A target that only records what hit it.
class FakeTarget : public BaseTarget {
public:
    const char* TypeName() const override { return "FakeTarget"; }
    void AddListener() override {}
    void RemoveListener() override {}
    void OnShoot(engine::Collider* collider) override { shots.push_back(collider); }
    const char* KindName() const override { return "enemy"; }

    std::vector<engine::Collider*> shots;
};

// Counts the broadcasts of one event without arguments while it lives.
class EventCounter {
public:
    explicit EventCounter(GameEventType type) : type_(type), callBack_([this] { ++count; }) {
        EventCenter::AddListener(type_, callBack_);
    }
    ~EventCounter() { EventCenter::RemoveListener(type_, callBack_); }
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;

    int count = 0;

private:
    GameEventType type_;
    CallBack<> callBack_;
};

class MissionFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 1920;

    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::TakeCollected();
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        engine::Screen::SetNative(kWidth, kHeight);
        engine::Screen::SetResolution(kWidth, kHeight);
        engine::Resources::SetRoot(SCOPEFORGE_ASSETS_DIR);
        engine::DataAssets::Clear();
        engine::KeyValueStore::Close();
        engine::KeyValueStore::DeleteAll();
        DataManager::ResetRunState();
        DataManager::Set_QuilityLevel(QuilityLevel::Best);
        engine::Random::Seed(7);
        engine::OrvaneSdk::getInstance().reset();
        engine::SceneManager::LoadBuildSettings();
        UIManager::Instance()->ParseUIPanelTypeJson();
        UIManager::Instance()->ClearPanelData();

        // What the splash leaves alive for the whole run.
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        managers->AddComponent<OrvaneManager>();
        engine::AudioEngine::Init(true);
        auto* sound = managers->AddComponent<SoundManager>();
        for (int t = 0; t < SoundTypeCount; ++t) {
            const auto type = static_cast<SoundType>(t);
            sound->audioClipDatas.push_back({type, engine::AudioClip::Load("Sounds/" + ToString(type))});
        }
        managers->AddComponent<VibrationsManager>();
        engine::GameObject::DontDestroyOnLoad(managers);
    }

    void TearDown() override {
        UIManager::Instance()->ClearPanelData();
        ResetEngineState();
        engine::OrvaneSdk::getInstance().reset();
        engine::Application::SetTargetFrameRate(-1);
        engine::Screen::SetResolution(kWidth, kHeight);
        engine::KeyValueStore::DeleteAll();
        engine::AudioEngine::Shutdown();
        engine::AudioClip::ClearCache();
        engine::Log::TakeCollected();
    }

    // Forgets the save (a new player), quality Best.
    static void FreshSave() {
        engine::KeyValueStore::DeleteAll();
        DataManager::ResetRunState();
        DataManager::Set_QuilityLevel(QuilityLevel::Best);
    }

    // Opens the mission scene for a stage as the briefing does and runs its first frame (the
    // scene's start); the highest unlocked stage is at least the stage.
    void OpenMission(int stage, int stageLevel = 0) {
        DataManager::SetStageLevel(std::max(stage, stageLevel));
        DataManager::SetCurrentStageLevel(stage);
        engine::SceneManager::LoadNow(ShootGameManager::MissionScene);
        Frames(1);
    }

    // Opens a mission and removes what its stage placed, for tests that build their own.
    void OpenEmptyMission(int stage) {
        OpenMission(stage);
        if (ShootGameManager* manager = ShootGameManager::Instance()) {
            if (engine::GameObject* placed = manager->StageObject()) {
                engine::World::Get().DestroyNow(placed);
            }
        }
    }

    // Runs frames until the sniper controller is ready (0.5 s after the scene's start).
    static void WaitReady() { Seconds(0.55f); }

    static void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            engine::FrameLoop::RunFrame(1.0 / 30.0);
        }
    }
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 30.0f + 0.999f)); }

    // Pointer commands, one frame each, as scripts give them.
    static void Down(glm::vec2 at) {
        engine::Input::SetPointer(true, at);
        Frames(1);
    }
    static void Move(glm::vec2 to) {
        engine::Input::SetPointer(true, to);
        Frames(1);
    }
    static void Hold(float seconds) {
        engine::Input::SetPointer(true, engine::Input::PointerPosition());
        Seconds(seconds);
    }
    static void Up() {
        engine::Input::SetPointer(false, engine::Input::PointerPosition());
        Frames(1);
    }
    static void Tap(glm::vec2 at) {
        Down(at);
        Up();
    }

    static ShootGameManager* Manager() { return ShootGameManager::Instance(); }
    static SnipeController* Snipe() { return SnipeController::Instance(); }
    static ShootGamePanel* Hud() { return engine::GameObject::FindObjectOfType<ShootGamePanel>(true); }
    static engine::Camera* GameCamera() { return engine::Camera::Main(); }
    static SnipeController::ScopeState State() { return Snipe()->State(); }

    // The panel stack, bottom to top, as scripts print it.
    static std::string Panels() {
        std::string line;
        for (const UIPanelType type : UIManager::Instance()->StackTypes()) {
            line += (line.empty() ? "" : " ") + ToString(type);
        }
        return line.empty() ? "(none)" : line;
    }

    // A fake target at distance along the camera's view through the screen centre, with a
    // head sphere child (layer "Target") of the given radius; returns the target.
    static FakeTarget* TargetAhead(float distance, const std::string& name = "Enemy1", float radius = 0.5f) {
        const engine::Ray ray = GameCamera()->ScreenPointToRay({kWidth / 2, kHeight / 2});
        engine::GameObject* root = engine::GameObject::Create(name);
        root->GetTransform()->SetPosition(ray.GetPoint(distance));
        auto* target = root->AddComponent<FakeTarget>();
        engine::GameObject* head = engine::GameObject::Create("Head", root);
        head->SetLayer(engine::LayerMask::NameToLayer("Target"));
        head->AddComponent<engine::SphereCollider>()->SetRadius(radius);
        return target;
    }

    // The screen point of a world position seen by the game camera now.
    static glm::vec2 ScreenOf(const glm::vec3& world) {
        const glm::vec3 p = GameCamera()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    // The sounds now playing, in pool order ("ShootBg Fire"), or "(none)".
    static std::string Sounds() {
        std::string line;
        for (const SoundType type : SoundManager::Instance()->PlayingSoundTypes()) {
            line += (line.empty() ? "" : " ") + ToString(type);
        }
        return line.empty() ? "(none)" : line;
    }

    // The log lines written since the last look.
    static std::vector<std::string> TakeLog() { return engine::Log::TakeCollected(); }
    static int Count(const std::vector<std::string>& lines, const std::string& line) {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

};

}  // namespace missiontest
