#pragma once
// The UI's pointer events. A UI ray cast finds every raycast-target graphic (an enabled Image
// or Text with raycastTarget, on an active object, under a rectangle root) whose rectangle holds
// a screen point, front to back: children in front of their parent, a later sibling in front
// of an earlier one and its whole subtree, a later root in front of an earlier root. A canvas
// group with blocksRaycasts off hides its subtree from ray casts, and a RectMask2D hides the
// parts of its subtree outside its rectangle.
//
// Each frame, before the per-frame hooks, the pointer (touch 0, which is also mouse button 0)
// is dispatched: a press goes to the first pointer-down handler from the front-most hit up its
// parents; a release sends pointer-up to that object and a click when the release is over the
// same handler; a move past the drag threshold starts a drag on the first drag handler up the
// chain (which cancels the click). Only the front-most element takes part in this normal
// dispatch; ExecuteEvents runs handlers on any object directly.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class EventSystem {
public:
    EventSystem() = delete;

    // Every raycast-target UI element under a screen point, front to back.
    static std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint);
    // The same at the event's position, into results (cleared first).
    static void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    // Whether any raycast-target UI element is under the point (Input's pointer-over-UI test).
    static bool IsPointerOverUI(glm::vec2 screenPoint);

    // Dispatches this frame's pointer state from Input; the frame loop calls it.
    static void Process();
    // Forgets a press in progress without sending it any more events (tests).
    static void Reset();
    // The pointer's event data as last dispatched.
    static const PointerEventData& Pointer();
    // Pixels the pointer must move from the press before a drag begins (default 10).
    static float DragThreshold();
    static void SetDragThreshold(float pixels);

    // Hooks the pointer-over-UI test into Input; done once when the program starts (the frame
    // loop calls Process itself).
    static bool Install();
};

}  // namespace engine
