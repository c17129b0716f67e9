#pragma once
// Touches and mouse buttons as the game reads them each frame. The platform (or a script)
// reports where the one pointer is and whether it is pressed; at the start of each frame the
// engine turns that into touch phases and button edges. The desktop's mouse acts as the first
// touch and as mouse button 0. Positions are pixels from the bottom-left corner.
#include <functional>

#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Touches this frame: one while the pointer is pressed, and on the frame it is released.
    static int TouchCount();
    static Touch GetTouch(int index);
    // Mouse button 0 is the pointer; other buttons are never pressed.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 MousePosition();
    // Whether the pointer is over a UI widget that takes ray casts (answered by the UI layer).
    static bool IsPointerOverUI();
    static void SetPointerOverUIHook(std::function<bool(glm::vec2)> hook);

    // Platform and scripts: the pointer's state, applied at the next frame's start.
    static void SetPointer(bool pressed, glm::vec2 position);
    // Cancels a press (the app lost focus): the touch reports Canceled once.
    static void CancelPointer();
    // Frame loop: computes this frame's phases.
    static void BeginFrame();
    static void Reset();
    // The state fed last (what the next frame will see).
    static bool PointerPressed();
    static glm::vec2 PointerPosition();
};

}  // namespace engine
