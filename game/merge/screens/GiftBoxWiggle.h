#pragma once
// The gift box's fixed-place animation: while enabled the box rocks from side to side in
// short bursts and its pictures bob up and down, so a box that holds free weapons draws the
// eye without moving away. Disabling it puts the box and its pictures back as they were.
// It only turns and offsets; the box's own position belongs to the merge panel's flight.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

class GiftBoxWiggle : public engine::Component {
public:
    const char* TypeName() const override { return "GiftBoxWiggle"; }

    // Remembers the pose to return to and starts a fresh burst.
    void OnEnable() override;
    // Rocks the box and bobs its pictures.
    void Update() override;
    // Restores the remembered pose.
    void OnDisable() override;

    // Largest tilt to either side, in degrees.
    float angle = 14.0f;
    // Seconds of rocking at the start of every cycle, and the whole cycle's length.
    float burstTime = 0.8f;
    float cycleTime = 2.0f;
    // Height of the pictures' bob in layout units, and bobs per second.
    float bobHeight = 10.0f;
    float bobRate = 0.8f;

private:
    float time_ = 0.0f;
    std::vector<glm::vec2> childRest_;
};
