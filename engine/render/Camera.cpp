#include "engine/render/Camera.h"

#include "engine/scene/GameObject.h"

namespace engine {

Camera* Camera::Main() {
    Camera* found = nullptr;
    World::Get().ForEachRoot([&](GameObject* root) {
        for (Camera* c : root->GetComponentsInChildren<Camera>(false)) {
            if (c->Enabled() && c->GetGameObject()->Tag() == "MainCamera") {
                found = c;
                return false;
            }
        }
        return true;
    });
    return found;
}

}  // namespace engine

#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {
const bool registered = ComponentRegistry::Register<Camera>("Camera", [](auto& t) {
    t.Setter("fieldOfView", &Camera::SetFieldOfView)
        .Custom("clip", [](Camera& c, const nlohmann::json& j, LoadContext& ctx, const std::string& field) {
            glm::vec2 v;
            FieldCodec<glm::vec2>::Read(j, v, ctx, field);
            c.SetClipPlanes(v.x, v.y);
        });
});
}  // namespace
}  // namespace engine
