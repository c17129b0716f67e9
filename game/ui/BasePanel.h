#pragma once
// The base of every panel (a full-screen UI template managed by UIManager). The manager calls
// OnInite once when it creates the panel, OnEnter at every push, OnPause when another panel
// covers it, OnResume when it is the top again and OnExit when it is popped. The defaults
// show the panel above every other one on enter and hide it on exit; an override that still
// wants that calls the base first.
#include "engine/scene/Component.h"
#include "game/ui/UIPanelType.h"

class BasePanel : public engine::Component {
public:
    const char* TypeName() const override { return "BasePanel"; }

    // Once, when the panel is created.
    virtual void OnInite() {}
    // Shows the panel's object and makes it the last child of its parent.
    virtual void OnEnter();
    virtual void OnPause() {}
    virtual void OnResume() {}
    // Hides the panel's object.
    virtual void OnExit();

    // The type the manager created this panel for.
    UIPanelType PanelType() const { return panelType_; }
    void SetPanelType(UIPanelType type) { panelType_ = type; }

private:
    UIPanelType panelType_ = UIPanelType::MergePanel;
};
