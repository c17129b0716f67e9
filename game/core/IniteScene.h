#pragma once
// The splash screen: fades the logo in over one second and then loads the merge scene in the
// background; the splash is replaced when that load finishes.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"

class IniteScene : public engine::Component {
public:
    const char* TypeName() const override { return "IniteScene"; }
    void Start() override;

    // The logo's image widget (fully transparent in the scene data).
    engine::Handle<engine::Image> logo;

private:
    engine::Routine LoadMergeScene();
};
