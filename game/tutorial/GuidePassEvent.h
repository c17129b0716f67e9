#pragma once
// Lets a touch on a tutorial widget reach the widgets beneath it: every pointer-down, pointer-up
// and click this object receives is also run on each other UI element under the pointer (on
// that element alone, not its parents); a click arrives there as a submit and then a click.
#include "engine/scene/Component.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

class GuidePassEvent : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler {
public:
    const char* TypeName() const override { return "GuidePassEvent"; }

    // Passes the press down.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    // Passes the release down.
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // Passes the click down as a submit and a click.
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    // Runs the handler kinds on every hit under the pointer but the front-most one.
    void PassEvent(engine::PointerEventData& eventData, engine::HandlerKind first, bool alsoClick);
};
