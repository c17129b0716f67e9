/*
 * Runs the splash as one coroutine: it starts the logo's fade, waits a second, then either lets
 * the hook take over or loads scene 1.
 */
#include "game/core/IniteScene.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/SaveNotice.h"

namespace {
const bool initeSceneRegistered = engine::ComponentRegistry::Register<IniteScene>(
    "IniteScene", [](auto& type) { type.Field("logo", &IniteScene::logo); });
}  // namespace

void IniteScene::Start() {
    // Whatever happened to the save while it opened is told over the splash.
    SaveNotice::Watch();
    StartCoroutine(LoadMergeScene());
}

engine::Routine IniteScene::LoadMergeScene() {
    if (engine::Image* image = logo.Get()) {
        engine::UiTweens::Fade(image, 1.0f, 1.0f);
    }
    co_await engine::WaitForSeconds{1.0f};
    // Asked after the wait, so a hook set during that second still counts. An unset one must be
    // skipped, as calling it would throw.
    if (handOverHook && handOverHook()) {
        co_return;
    }
    engine::SceneManager::LoadSceneAsync(1);
}
