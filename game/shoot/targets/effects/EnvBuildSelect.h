#pragma once
// Marks the pieces of a mission's shared environment: when the group starts, each of its
// direct children gets an EnvBuild, which moves the piece under "StageEnv_" once it is seen.
#include "engine/scene/Component.h"

class EnvBuildSelect : public engine::Component {
public:
    const char* TypeName() const override { return "EnvBuildSelect"; }

    // Gives every direct child an EnvBuild (one that has none yet).
    void Start() override;
};
