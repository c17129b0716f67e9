#pragma once
// What one frame draws, gathered by one walk over the active objects in hierarchy order: the
// camera (and the cameras that draw into textures), the mesh renderers, the particle systems,
// the scene's sun and environment, and the roots of the UI: every root canvas, and every root
// object with a rect transform but no canvas (drawn unscaled, its world units taken as pixels),
// in the order their trees are met, later ones on top.
#include <vector>

namespace engine {

class Camera;
class DirectionalLight;
class GameObject;
class MeshRenderer;
class ParticleSystem;
class RenderEnvironment;

struct RenderList {
    Camera* camera = nullptr;  // the main camera, else the first enabled one (not one with a texture)
    std::vector<Camera*> textureCameras;  // enabled cameras with a target texture
    DirectionalLight* light = nullptr;
    RenderEnvironment* environment = nullptr;
    std::vector<MeshRenderer*> renderers;
    std::vector<ParticleSystem*> particles;
    std::vector<GameObject*> uiRoots;

    // Walks the active scene and the kept-alive objects.
    static RenderList Gather();
};

}  // namespace engine
