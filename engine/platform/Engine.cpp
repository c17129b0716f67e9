/*
 * Start hands the config's folders, seed, clock and screen size to the services and then loads the
 * scene list; Stop ends tweens, objects and audio before the store.
 */
#include "engine/platform/Engine.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/FrameLoop.h"
#include "engine/resources/DataAssets.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
}  // namespace

void Engine::Start(const EngineConfig& config) {
    Resources::SetRoot(config.assetsDir);
    DataAssets::Clear();
    Application::SetPersistentDataPath(config.dataDir);
    KeyValueStore::Open(config.dataDir);
    Random::Seed(config.seed);
    // Tests whether a value is present, so a scripted start of 0 still counts.
    if (config.clock) {
        Clock::SetScripted(*config.clock);
    } else {
        Clock::UseSystem();
    }
    Screen::SetNative(config.screenWidth, config.screenHeight);
    AudioEngine::Init(config.headless);
    Time::Reset();
    Input::Reset();
    // If this throws, the services above are already up.
    SceneManager::LoadBuildSettings();
}

void Engine::Stop() {
    TweenManager::KillAll();
    FrameLoop::Shutdown();
    AudioEngine::Shutdown();
    // Closes last because FrameLoop::Shutdown commits to the store both before and after
    // destroying the objects.
    KeyValueStore::Close();
}

}  // namespace engine
