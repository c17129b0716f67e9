#pragma once
// First visibility: once per frame (in the frame loop's drawing phase, before anything is
// drawn, windowed or headless alike) every renderer not yet seen is tested against the main
// camera's view on the CPU (its mesh's box against the view's planes). The first time a
// renderer's box enters the view, it is marked seen and every component of its object gets
// OnBecameVisible, once. Only the main camera counts; a frame without one decides nothing.
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Camera;
class MeshRenderer;

class Visibility {
public:
    // Adds a renderer to those waiting to be seen (a renderer does this once, when first
    // enabled).
    static void Watch(MeshRenderer* renderer);
    // Tests the waiting renderers against a camera's view and sends OnBecameVisible to the
    // ones that entered it. The frame loop calls this with the main camera.
    static void Decide(const Camera& camera);
    // Decides with the main camera, if there is one (the frame hook).
    static void DecideForMainCamera();
    // How many renderers are still waiting (tools and tests).
    static int Waiting();
};

}  // namespace engine
