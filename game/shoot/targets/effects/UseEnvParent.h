#pragma once
// Lets missions share one environment: when it starts, every direct child whose name is the
// current mission's number ("7" in mission 7, not "17" or "70") is hidden, so the pieces that
// this mission replaces drop out.
#include "engine/scene/Component.h"

class UseEnvParent : public engine::Component {
public:
    const char* TypeName() const override { return "UseEnvParent"; }

    // Hides the children named after the current mission.
    void Start() override;
};
