#pragma once
// Owns and advances every tween. The frame loop calls Update once per frame, after routines
// and delayed calls: each tween moves by the frame's scaled time (so a time scale of 0 freezes
// it) or, when it asked for it, by the unscaled time. A tween created during Update (by a
// callback) makes its first step in the next frame; one created earlier in the frame moves in
// this frame's Update. Callbacks may create and kill tweens freely.
#include <memory>

#include "engine/tween/TweenHandle.h"

namespace engine {

class Object;

class TweenManager {
public:
    // Takes a new tween and returns a weak handle to it.
    static TweenHandle Add(std::shared_ptr<Tween> tween);
    // Frame loop: advances every tween by one frame and drops the finished ones.
    static void Update();
    // Kills every tween of target, or of any component of target when it is a GameObject.
    // Returns how many were killed.
    static int Kill(const Object* target, bool complete = false);
    // Kills every tween without callbacks (scene changes, tests, shutdown).
    static void KillAll();
    // Tweens that are alive: not finished, not killed, target and owner alive.
    static int ActiveCount();
};

}  // namespace engine
