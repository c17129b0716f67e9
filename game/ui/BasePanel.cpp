/*
 * OnExit only deactivates the object and destroys nothing, so a panel's fields survive for a later
 * OnEnter.
 */
#include "game/ui/BasePanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {
const bool basePanelRegistered = engine::ComponentRegistry::Register<BasePanel>("BasePanel");
}  // namespace

void BasePanel::OnEnter() {
    GetGameObject()->SetActive(true);
    GetTransform()->SetAsLastSibling();
}

void BasePanel::OnExit() { GetGameObject()->SetActive(false); }
