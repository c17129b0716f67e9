#pragma once
// The splash screen: fades the logo in over one second and then loads the merge scene in the
// background; the splash is replaced when that load finishes. The program may take the
// hand-over over (the command line's mission preview opens a mission instead).
#include <functional>

#include "engine/scene/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

class IniteScene : public engine::Component {
public:
    const char* TypeName() const override { return "IniteScene"; }
    void Start() override;

    // The logo's image widget (fully transparent in the scene data).
    engine::Handle<engine::Image> logo;

    // Called at the moment the splash would start loading the merge scene; when it returns
    // true the merge scene is not loaded (the hook has loaded a scene of its own).
    static inline std::function<bool()> handOverHook;

private:
    engine::Routine LoadMergeScene();
};
