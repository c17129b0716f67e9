/*
 * Collects what a frame draws in one depth-first walk from each root object. Gather() owns the
 * list and the fallback camera, and the recursive walk fills both by reference. For the camera,
 * light and environment the first match in walk order wins, while the other kinds are appended.
 * The list holds raw pointers, so it must not outlive the objects it names.
 */
#include "engine/render/RenderList.h"

#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
void WalkTree(GameObject* object, RenderList& list, Camera*& firstCamera, bool insideCanvas) {
    // Returning here skips the whole subtree, so children of an inactive or dying object are not
    // drawn either.
    if (!object->ActiveSelf() || object->IsDestroying()) {
        return;
    }
    for (const auto& owned : object->Components()) {
        Component* c = owned.get();
        if (!c->Enabled()) {
            continue;
        }
        if (auto* r = dynamic_cast<MeshRenderer*>(c)) {
            list.renderers.push_back(r);
        } else if (auto* particles = dynamic_cast<ParticleSystem*>(c)) {
            list.particles.push_back(particles);
        } else if (auto* cam = dynamic_cast<Camera*>(c)) {
            if (cam->TargetTexture()) {
                list.textureCameras.push_back(cam);
                // Skipping the rest keeps a camera that draws into a texture from becoming the
                // main or the fallback camera.
                continue;
            }
            if (list.camera == nullptr && object->Tag() == "MainCamera") {
                list.camera = cam;
            }
            if (firstCamera == nullptr) {
                firstCamera = cam;
            }
        } else if (auto* light = dynamic_cast<DirectionalLight*>(c)) {
            if (list.light == nullptr) {
                list.light = light;
            }
        } else if (auto* env = dynamic_cast<RenderEnvironment*>(c)) {
            if (list.environment == nullptr) {
                list.environment = env;
            }
        } else if (dynamic_cast<Canvas*>(c) != nullptr) {
            // A canvas nested under another UI root is not listed again, or its tree would appear
            // twice.
            if (!insideCanvas) {
                list.uiRoots.push_back(object);
                insideCanvas = true;
            }
        }
    }
    // Checked after the component loop, so a root whose canvas was just listed is not added a
    // second time.
    if (!insideCanvas && object->Parent() == nullptr && dynamic_cast<RectTransform*>(object->GetTransform()) != nullptr) {
        list.uiRoots.push_back(object);
        insideCanvas = true;
    }
    for (const auto& child : object->Children()) {
        // The flag is passed by value, so it reaches descendants but not siblings.
        WalkTree(child.get(), list, firstCamera, insideCanvas);
    }
}
}  // namespace

RenderList RenderList::Gather() {
    RenderList list;
    Camera* firstCamera = nullptr;
    World::Get().ForEachRoot([&](GameObject* root) {
        WalkTree(root, list, firstCamera, false);
        return true;
    });
    if (list.camera == nullptr) {
        list.camera = firstCamera;
    }
    return list;
}

}  // namespace engine
