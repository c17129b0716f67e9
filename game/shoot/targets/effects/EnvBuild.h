#pragma once
// One piece of a shared environment that belongs to the scene's "StageEnv_" object once a
// camera has seen it: the first time the piece (its own renderer, or any renderer below it)
// becomes visible, it moves under "StageEnv_" keeping its place in the world, and this
// component goes. A piece never seen stays where it is.
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/core/Handle.h"

class EnvBuild : public engine::Component {
public:
    const char* TypeName() const override { return "EnvBuild"; }

    // Notes the renderers below the piece.
    void Start() override;
    // Moves the piece once one of its renderers has been seen.
    void LateUpdate() override;
    // The piece's own renderer came into view.
    void OnBecameVisible() override;

    // Moves the piece under "StageEnv_" and removes this component.
    void MoveToStageEnv();

private:
    std::vector<engine::Handle<engine::MeshRenderer>> renderers_;
    bool moved_ = false;
};
