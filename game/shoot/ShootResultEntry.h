#pragma once
// The entry motion shared by the win and defeat panels: the left block slides in from 900
// units to the left, the right block from 900 units to the right (0.5 s each), and the title
// block drops in from 1.6 times its size with a bounce (1 s). The laid-out places are taken
// once, so a panel shown again starts from the same places.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

class ShootResultEntry {
public:
    // Seconds of the slides and of the title's drop, and where the slides start.
    static constexpr float SlideTime = 0.5f;
    static constexpr float DropTime = 1.0f;
    static constexpr float SlideFrom = 900.0f;
    static constexpr float DropFromScale = 1.6f;

    // Remembers the laid-out positions and scale (once).
    void Capture(const engine::Handle<engine::RectTransform>& left, const engine::Handle<engine::RectTransform>& right,
                 const engine::Handle<engine::RectTransform>& win);
    // Starts the three motions.
    void Play(const engine::Handle<engine::RectTransform>& left, const engine::Handle<engine::RectTransform>& right,
              const engine::Handle<engine::RectTransform>& win) const;

private:
    bool captured_ = false;
    glm::vec2 leftPos_{0.0f};
    glm::vec2 rightPos_{0.0f};
    glm::vec3 winScale_{1.0f};
};
