#pragma once
// A camera looking along its object's forward axis (+z) with a vertical field of view in
// degrees. The main camera is the first enabled camera tagged "MainCamera".
#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
public:
    const char* TypeName() const override { return "Camera"; }
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float NearClip() const { return near_; }
    float FarClip() const { return far_; }
    void SetClipPlanes(float nearClip, float farClip) {
        near_ = nearClip;
        far_ = farClip;
    }
    // The first active camera on an object tagged "MainCamera", or null.
    static Camera* Main();

private:
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
};

}  // namespace engine
