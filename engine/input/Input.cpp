#include "engine/input/Input.h"

#include <deque>

namespace engine {

namespace {
// One pointer state reported by the platform, waiting for a frame start.
struct Fed {
    bool pressed = false;
    glm::vec2 position{0.0f};
    bool cancel = false;
};

struct State {
    bool fedPressed = false;
    glm::vec2 fedPosition{0.0f};
    // Presses and releases not yet seen by a frame: each edge gets a frame of its own, so a
    // press and release that arrive within one frame still reach the game as a click.
    std::deque<Fed> pending;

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
    State& s = S();
    if (!s.pending.empty() && s.pending.back().pressed == pressed && !s.pending.back().cancel) {
        s.pending.back().position = position;  // a move: only the latest position counts
    } else {
        s.pending.push_back(Fed{pressed, position, false});
    }
    s.fedPressed = pressed;
    s.fedPosition = position;
}

void Input::CancelPointer() {
    State& s = S();
    if (s.fedPressed) {
        s.pending.push_back(Fed{false, s.fedPosition, true});
    }
    s.fedPressed = false;
}

bool Input::PointerPressed() { return S().fedPressed; }
glm::vec2 Input::PointerPosition() { return S().fedPosition; }

void Input::BeginFrame() {
    State& s = S();
    s.wasPressed = s.pressed;
    s.previous = s.position;
    s.cancelled = false;
    // Take the next edge; moves queued behind it that keep its pressed state join it.
    if (!s.pending.empty()) {
        Fed next = s.pending.front();
        s.pending.pop_front();
        while (!next.cancel && !s.pending.empty() && s.pending.front().pressed == next.pressed &&
               !s.pending.front().cancel) {
            next.position = s.pending.front().position;
            s.pending.pop_front();
        }
        s.pressed = next.pressed;
        s.cancelled = next.cancel;
        s.position = next.position;
    }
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
