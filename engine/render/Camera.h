#pragma once
// A camera looking along its object's forward axis (+z, up +y, right +x) with a vertical field
// of view in degrees (or, orthographic, a view 2 × orthographicSize world units tall), near
// and far clip distances and a background colour. It sees the whole
// render target (engine::Screen's resolution), so its aspect ratio is the screen's; a camera
// with a target texture draws into that texture instead, before the frame, with the texture's
// size and aspect. Screen points are pixels from the bottom-left corner (of the target texture
// for such a camera); a screen point's z is the distance along the camera's forward axis. The
// main camera is the first enabled camera tagged "MainCamera".
//
// Template fields: "fieldOfView", "backgroundColor", "orthographic", "orthographicSize",
// "screenSpace", "clip" ([near, far]) and "targetTexture" ([width, height] in pixels: a new
// texture of that size).
#include <memory>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Ray.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
public:
    const char* TypeName() const override { return "Camera"; }
    ~Camera() override;
    // Vertical field of view in degrees (perspective cameras).
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    // Distances of the near and far clip planes in front of the camera.
    float NearClip() const { return near_; }
    float FarClip() const { return far_; }
    void SetClipPlanes(float nearClip, float farClip) {
        near_ = nearClip;
        far_ = farClip;
    }
    // The colour the frame is cleared to before this camera draws (the sky).
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(const Color& color) { background_ = color; }
    // An orthographic camera sees a box instead of a pyramid: no perspective.
    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool on) { orthographic_ = on; }
    // Half the height of an orthographic view in world units.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
    // A screen-space camera is orthographic and kept centred on the screen, so world x and y
    // equal screen pixels: a ray through a touch point hits UI objects (which live in screen
    // pixels) right under the finger. Its z stays where the scene put it.
    bool ScreenSpace() const { return screenSpace_; }
    void SetScreenSpace(bool on) { screenSpace_ = on; }
    // Width over height of the render target.
    float Aspect() const;
    // The texture this camera draws into instead of the screen (null: the screen).
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { target_ = std::move(texture); }
    // The size in pixels of what the camera draws into (the target texture, else the screen).
    int PixelWidth() const;
    int PixelHeight() const;

    // World to camera space: x right, y up, z forward (distance in front of the camera).
    glm::mat4 WorldToCameraMatrix() const;
    // Camera space to clip space (OpenGL conventions, depth -1 near to 1 far).
    glm::mat4 ProjectionMatrix() const;
    // Projection times view.
    glm::mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * WorldToCameraMatrix(); }

    // A world point as a screen point (pixels from the bottom-left; z the distance in front
    // of the camera, negative behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // A screen point (pixels; z the distance in front of the camera) as a world point.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // The ray from the camera through a screen point (pixels), starting on the near plane.
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    // The first active camera on an object tagged "MainCamera", or null.
    static Camera* Main();

    // Joins and leaves the set of enabled cameras (which makes Main cheap).
    void OnEnable() override;
    void OnDisable() override;

private:
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    Color background_{0.19f, 0.30f, 0.47f, 1.0f};
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    bool screenSpace_ = false;
    std::shared_ptr<RenderTexture> target_;

    // Follows the screen's size for a screen-space camera (cheap when nothing changed).
    void FitScreenSpace() const;
};

}  // namespace engine
