/*
 * Keeps a list of renderers that have not yet been in view and, on each decision, drops those that
 * are gone, already seen or newly in view. DecideForMainCamera passes the main camera to Decide,
 * which tests the waiters and shrinks the list first, and calls the hooks last. The list is one
 * static vector holding handles, so a renderer destroyed while waiting shows up as null.
 */
#include "engine/render/Visibility.h"

#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
std::vector<Handle<MeshRenderer>>& Waiters() {
    static std::vector<Handle<MeshRenderer>> waiters;
    return waiters;
}

}  // namespace

void Visibility::Watch(MeshRenderer* renderer) { Waiters().emplace_back(renderer); }

int Visibility::Waiting() {
    int n = 0;
    for (const Handle<MeshRenderer>& w : Waiters()) {
        n += (w.Get() != nullptr && !w->WasSeen()) ? 1 : 0;
    }
    return n;
}

void Visibility::Decide(const Camera& camera) {
    auto& waiters = Waiters();
    if (waiters.empty()) {
        return;
    }
    const Frustum view(camera.ViewProjectionMatrix());
    std::vector<Handle<GameObject>> seen;
    size_t kept = 0;
    for (size_t i = 0; i < waiters.size(); ++i) {
        MeshRenderer* r = waiters[i].Get();
        if (r == nullptr || r->WasSeen()) {
            continue;  // gone, or seen already: drop it
        }
        // An inactive or disabled renderer, or one whose mesh is absent or has no indices, stays
        // in the list and is tested again on the next call.
        if (r->IsActiveAndEnabled()) {
            const std::shared_ptr<const Mesh> mesh = r->DrawnMesh();
            if (mesh && !mesh->Indices().empty() &&
                view.MayContain(r->GetTransform()->LocalToWorldMatrix(), mesh->BoundsMin(), mesh->BoundsMax())) {
                r->MarkSeen();
                seen.emplace_back(r->GetGameObject());
                continue;
            }
        }
        // Moves the waiters that stay to the front in their old order: if the first is gone and
        // the second stays, the second lands in slot 0 and the resize cuts the rest.
        waiters[kept++] = waiters[i];
    }
    waiters.resize(kept);

    // Hooks run only after the list is settled, so a Watch call made from one appends to it
    // without disturbing the loop above.
    for (const Handle<GameObject>& object : seen) {
        if (GameObject* o = object.Get()) {
            // Copy: a hook may add or remove components.
            std::vector<Handle<Component>> components;
            for (const auto& c : o->Components()) {
                components.emplace_back(c.get());
            }
            for (const Handle<Component>& c : components) {
                if (Component* component = c.Get()) {
                    component->OnBecameVisible();
                }
            }
        }
    }
}

void Visibility::DecideForMainCamera() {
    if (Waiters().empty()) {
        return;
    }
    if (const Camera* camera = Camera::Main()) {
        Decide(*camera);
    }
}

}  // namespace engine
