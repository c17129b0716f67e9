#pragma once
// One badge of the mission selection list: shows its stage number and whether the stage is
// unlocked, current or locked, and raises StageSelectBtnClick with its stage when pressed.
#include "engine/scene/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shoot/StageState.h"

class SelectStageBtn : public engine::Component {
public:
    const char* TypeName() const override { return "SelectStageBtn"; }

    // Shows the badge of one state for a stage; a locked badge cannot be pressed. The click is
    // bound on the first call only, so refreshing never adds a second event per click.
    void SetBtn(StageState state, int stage);
    // Raises StageSelectBtnClick with m_stage.
    void OnBtnClick();

    // The stage state last shown.
    StageState State() const { return state_; }

    // Badge looks, one shown at a time.
    engine::Handle<engine::GameObject> unlockImg;
    engine::Handle<engine::GameObject> currentImg;
    engine::Handle<engine::GameObject> lockImg;
    // The stage number.
    engine::Handle<engine::Text> stageTxt;
    // The stage this badge selects.
    int m_stage = 0;
    engine::Handle<engine::Button> btn;

private:
    // Starts or stops the pulse of the current badge.
    void SetPulse(bool on);

    StageState state_ = StageState::Lock;
    bool bound_ = false;
    engine::TweenHandle pulse_;
};
