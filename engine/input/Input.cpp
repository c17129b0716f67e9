#include "engine/input/Input.h"

namespace engine {

namespace {
struct State {
    bool fedPressed = false;
    glm::vec2 fedPosition{0.0f};
    bool fedCancel = false;

    bool pressed = false;      // this frame
    bool wasPressed = false;   // previous frame
    bool cancelled = false;    // this frame
    glm::vec2 position{0.0f};
    glm::vec2 previous{0.0f};
    std::function<bool(glm::vec2)> overUi;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void Input::SetPointer(bool pressed, glm::vec2 position) {
    S().fedPressed = pressed;
    S().fedPosition = position;
}

void Input::CancelPointer() {
    S().fedCancel = S().fedPressed;
    S().fedPressed = false;
}

bool Input::PointerPressed() { return S().fedPressed; }
glm::vec2 Input::PointerPosition() { return S().fedPosition; }

void Input::BeginFrame() {
    State& s = S();
    s.wasPressed = s.pressed;
    s.previous = s.position;
    s.pressed = s.fedPressed;
    s.cancelled = s.fedCancel;
    s.fedCancel = false;
    s.position = s.fedPosition;
    if (s.pressed && !s.wasPressed) {
        s.previous = s.position;
    }
}

int Input::TouchCount() {
    const State& s = S();
    return (s.pressed || s.wasPressed) ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    const State& s = S();
    Touch t;
    if (index != 0 || TouchCount() == 0) {
        return t;
    }
    t.position = s.position;
    t.deltaPosition = s.position - s.previous;
    if (s.pressed && !s.wasPressed) {
        t.phase = TouchPhase::Began;
    } else if (s.pressed) {
        t.phase = (t.deltaPosition.x != 0.0f || t.deltaPosition.y != 0.0f) ? TouchPhase::Moved : TouchPhase::Stationary;
    } else {
        t.phase = s.cancelled ? TouchPhase::Canceled : TouchPhase::Ended;
    }
    return t;
}

bool Input::GetMouseButtonDown(int button) { return button == 0 && S().pressed && !S().wasPressed; }
bool Input::GetMouseButton(int button) { return button == 0 && S().pressed; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && !S().pressed && S().wasPressed; }
glm::vec2 Input::MousePosition() { return S().position; }

bool Input::IsPointerOverUI() {
    const State& s = S();
    return s.overUi ? s.overUi(s.position) : false;
}

void Input::SetPointerOverUIHook(std::function<bool(glm::vec2)> hook) { S().overUi = std::move(hook); }

void Input::Reset() {
    auto hook = S().overUi;
    S() = State{};
    S().overUi = hook;
}

}  // namespace engine
