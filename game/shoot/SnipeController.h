#pragma once
// Turns one finger into a sniper scope. It sits on the mission camera: putting a finger down
// zooms in from the rest field of view and points the camera at the touched spot; moving the
// finger turns the camera within the stage's limits; a resting finger makes the aim drift like
// breathing; lifting the finger fires one shot through the centre of the screen, with recoil,
// sound and a haptic pulse, and zooms back out. Lifting over the HUD's cancel zone, or before
// the zoom has finished, zooms out without a shot. The mission flow configures it from the
// stage and switches aiming off for pauses, hints and once the mission is decided. A shot hands
// the hit collider to the target that owns it.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/core/Ray.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/Singleton.h"

class ShootGamePanel;

class SnipeController : public Singleton<SnipeController> {
public:
    // How far a shot reaches, and the cancel zone's ray.
    static constexpr float FireDistance = 1000.0f;
    static constexpr float CancelRayDistance = 20.0f;
    // Seconds of the zoom in and out, of half the recoil, and before the controller is ready.
    static constexpr float ZoomTime = 0.3f;
    static constexpr float RecoilTime = 0.15f;
    static constexpr float ReadyDelay = 0.5f;
    // The share of the remaining turn the camera covers each frame.
    static constexpr float FollowRate = 0.4f;
    // The name of the HUD object the cancel ray looks for.
    static constexpr const char* CancelObjectName = "cancelImg";

    // The scope's state as scripts read it, in the order it is tested.
    enum class ScopeState { NotReady, Idle, Firing, Closing, Armed, Zooming };

    const char* TypeName() const override { return "SnipeController"; }

    // The per-frame input step (only while ready and aiming is allowed).
    void Update() override;

    // Configures the camera and the aiming limits from a stage; ready 0.5 s later.
    void Inite(const glm::vec3& pos, const glm::vec3& angle, float screenHeightMinRate, float screenHeightMaxRate,
               float screenWidthRate, float initeViewSize, float targetViewSize, float sensitivity);
    // Allows or forbids aiming.
    void SetCanSnipe(bool value) { canSnipe = value; }
    // Ends aiming for good; a gesture in progress zooms out 0.3 s later.
    void SetOverGame();
    // Finger down: zoom in and point at the touched spot.
    void TouchDown();
    // One step of the breathing drift.
    void Breath();
    // Finger moved or resting: steer the camera, and watch the cancel zone.
    void OnTouch();
    // Finger lifted: fire, or zoom out without a shot.
    void TouchUp();
    // Zoom out and turn back to the rest view.
    void BackView();
    // The controller is ready: light haptic and StageCameraTweenComplete.
    void Invoke();
    using engine::Component::Invoke;

    // The scope's state now.
    ScopeState State() const;
    // "not-ready", "idle", "firing", "closing", "armed" or "zooming".
    static std::string StateName(ScopeState state);
    // The fire ray of a camera: through the screen centre (integer halves), on the "Target"
    // layer, trigger colliders skipped; false when it hits nothing.
    static bool CastFireRay(const engine::Camera& camera, engine::Ray& ray, engine::RaycastHit& hit);
    // An angle normalised as the controller compares them: a pitch above 180 less 360, a yaw
    // more than 180 away from restYaw brought back by a turn.
    static float NormalizeX(float x);
    static float NormalizeY(float y, float restYaw);
    // The extra yaw margin at a pointer height: restPitch × (height − y) / height × 0.125.
    static float YawMargin(float restPitch, float screenHeight, float pointerY);

    // ---- Fields (as the scene's design names them) ----
    engine::Handle<engine::Camera> m_GameCamera;
    // The camera that draws the HUD (configured); the cancel zone's ray starts there.
    engine::Handle<engine::Camera> m_uiCamera;
    float _targetViewSize = 15.0f;
    float _initeViewSize = 50.0f;
    glm::vec3 touchStartPos{0.0f};
    glm::vec3 touchTempPos{0.0f};
    glm::vec3 touchOffsetPos{0.0f};
    glm::vec3 initeAngle{0.0f};
    glm::vec3 tempAngle{0.0f};
    glm::vec3 openAngle{0.0f};
    glm::vec3 breathDirect{0.0f};
    float sensitivity = 0.03f;
    float screenHeight = 0.0f;
    float breathTimer = 0.0f;
    float breathTime = 0.0f;
    float screenRate = 0.0f;
    float yRotateOffAngle = 0.0f;
    float xRotateOffAngleMin = 0.0f;
    float xRotateOffAngleMax = 0.0f;
    float angleX = 0.0f;
    float angleY = 0.0f;
    engine::Ray ray;
    engine::RaycastHit hit;
    bool hasInite = false;
    bool canSnipe = true;
    bool inCloseTween = false;
    bool startTouch = false;
    bool canFire = false;
    bool breathUp = false;
    bool oncancel = false;
    bool touchOnUi = false;
    int layerMask = 0;
    engine::TweenHandle openTween;
    engine::Handle<ShootGamePanel> shootGamePanel;
    bool isPhone = false;

private:
    // The primary pointer in screen pixels (z 0).
    glm::vec3 PointerPosition() const;
    // The camera's Euler angles, normalised.
    glm::vec3 NormalizedCameraAngles() const;
    // Clamps a yaw into the limits widened by the margin at pointer height y.
    float ClampYaw(float yaw, float pointerY) const;
    // Clamps a pitch into the limits.
    float ClampPitch(float pitch) const;
    // The fire: sound, ray, hit, recoil and haptics.
    void Fire();

    engine::TweenHandle recoilTween_;
    engine::TweenHandle closeTween_;
};
