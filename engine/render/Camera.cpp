#include "engine/render/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Screen.h"
#include "engine/render/EnabledSet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
// Half extents of the view at distance 1: tan(fov / 2) vertically, times the aspect across.
glm::vec2 HalfExtentsAtUnitDistance(float fieldOfView, float aspect) {
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
    return {halfHeight * aspect, halfHeight};
}

// Half extents of the view at a distance (the same at every distance when orthographic).
glm::vec2 HalfExtents(const Camera& camera, float distance) {
    if (camera.Orthographic()) {
        return {camera.OrthographicSize() * camera.Aspect(), camera.OrthographicSize()};
    }
    return HalfExtentsAtUnitDistance(camera.FieldOfView(), camera.Aspect()) * distance;
}
}  // namespace

Camera::~Camera() { EnabledSet<Camera>::Remove(this); }

void Camera::OnEnable() { EnabledSet<Camera>::Add(this); }

void Camera::OnDisable() { EnabledSet<Camera>::Remove(this); }

int Camera::PixelWidth() const { return target_ ? target_->Width() : Screen::Width(); }

int Camera::PixelHeight() const { return target_ ? target_->Height() : Screen::Height(); }

float Camera::Aspect() const {
    const int w = PixelWidth();
    const int h = PixelHeight();
    return (w > 0 && h > 0) ? static_cast<float>(w) / static_cast<float>(h) : 1.0f;
}

void Camera::FitScreenSpace() const {
    if (!screenSpace_) {
        return;
    }
    // The fit only writes derived values (projection and the centred position), never state
    // the game set, so doing it from const queries is safe.
    auto* self = const_cast<Camera*>(this);
    self->orthographic_ = true;
    self->orthographicSize_ = static_cast<float>(Screen::Height()) * 0.5f;
    Transform* t = self->GetTransform();
    const glm::vec3 p = t->Position();
    const glm::vec3 centred(static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.5f, p.z);
    if (p != centred) {
        t->SetPosition(centred);
    }
    if (t->Rotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
        t->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

glm::mat4 Camera::WorldToCameraMatrix() const {
    FitScreenSpace();
    const Transform* t = GetTransform();
    // Cameras ignore scale: the view is the inverse of position and rotation alone.
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), t->Position()) * glm::mat4_cast(t->Rotation());
    return glm::inverse(cameraToWorld);
}

glm::mat4 Camera::ProjectionMatrix() const {
    FitScreenSpace();
    // Left-handed: camera space looks along +z, as the engine's transforms do.
    if (orthographic_) {
        const float h = orthographicSize_;
        const float w = h * Aspect();
        return glm::orthoLH_NO(-w, w, -h, h, near_, far_);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView_), Aspect(), near_, far_);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 local = glm::vec3(WorldToCameraMatrix() * glm::vec4(world, 1.0f));
    // Perspective division by the depth; a point on the camera plane has no screen position,
    // so it goes to the centre rather than to infinity.
    const float depth = orthographic_ ? 1.0f : (std::fabs(local.z) > 1e-7f ? local.z : 1e-7f);
    const glm::vec2 half = HalfExtents(*this, depth);
    const float ndcX = local.x / half.x;
    const float ndcY = local.y / half.y;
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(PixelWidth()),
            (ndcY + 1.0f) * 0.5f * static_cast<float>(PixelHeight()), local.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    FitScreenSpace();
    const glm::vec2 half = HalfExtents(*this, screen.z);
    const float ndcX = screen.x / static_cast<float>(PixelWidth()) * 2.0f - 1.0f;
    const float ndcY = screen.y / static_cast<float>(PixelHeight()) * 2.0f - 1.0f;
    const glm::vec3 local(ndcX * half.x, ndcY * half.y, screen.z);
    const Transform* t = GetTransform();
    return t->Position() + t->Rotation() * local;
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    const glm::vec3 onNear = ScreenToWorldPoint({screen.x, screen.y, near_});
    const glm::vec3 onFar = ScreenToWorldPoint({screen.x, screen.y, near_ + 1.0f});
    return Ray(onNear, onFar - onNear);
}

Camera* Camera::Main() {
    // Usually one enabled camera carries the tag: then no walk is needed to find the first.
    Camera* only = nullptr;
    int candidates = 0;
    for (Camera* c : EnabledSet<Camera>::All()) {
        if (c->GetGameObject()->Tag() == "MainCamera") {
            only = c;
            ++candidates;
        }
    }
    if (candidates <= 1) {
        return only;
    }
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
const bool cameraRegistered = ComponentRegistry::Register<Camera>("Camera", [](auto& t) {
    t.Setter("fieldOfView", &Camera::SetFieldOfView)
        .Setter("backgroundColor", &Camera::SetBackgroundColor)
        .Setter("orthographic", &Camera::SetOrthographic)
        .Setter("orthographicSize", &Camera::SetOrthographicSize)
        .Setter("screenSpace", &Camera::SetScreenSpace)
        .Custom("clip", [](Camera& c, const nlohmann::json& j, LoadContext& ctx, const std::string& field) {
            glm::vec2 v;
            FieldCodec<glm::vec2>::Read(j, v, ctx, field);
            if (v.x <= 0.0f || v.y <= v.x) {
                ctx.Fail(field, "expected [near, far] with 0 < near < far");
            }
            c.SetClipPlanes(v.x, v.y);
        })
        .Custom("targetTexture", [](Camera& c, const nlohmann::json& j, LoadContext& ctx, const std::string& field) {
            glm::vec2 size;
            FieldCodec<glm::vec2>::Read(j, size, ctx, field);
            if (size.x < 1.0f || size.y < 1.0f || size.x > 4096.0f || size.y > 4096.0f) {
                ctx.Fail(field, "expected [width, height] in pixels, 1 to 4096 each");
            }
            c.SetTargetTexture(std::make_shared<RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y)));
        });
});
}  // namespace
}  // namespace engine
