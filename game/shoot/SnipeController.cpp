/*
 * Turns one finger or the left mouse button into a sniper scope: a press opens it, holding steers
 * the aim, and a release fires or cancels. Inite must come first, as it stores the rest view and
 * the limits; Update accepts input once ReadyDelay has passed. TouchDown, OnTouch and TouchUp then
 * follow one another, and TouchUp reaches BackView either directly or through Fire's recoil.
 * startTouch covers the whole cycle until the closing zoom ends, inCloseTween the part after the
 * release, and canFire tells that the opening zoom has finished.
 */
#include "game/shoot/SnipeController.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/core/Screen.h"
#include "engine/render/CameraTweens.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/audio/SoundManager.h"
#include "game/audio/VibrationsManager.h"
#include "game/core/EventCenter.h"
#include "game/shoot/ShootGamePanel.h"
#include "game/shoot/targets/BaseTarget.h"

namespace {
const bool snipeControllerRegistered = engine::ComponentRegistry::Register<SnipeController>("SnipeController", [](auto& type) {
    SnipeController::SingletonFields(type);
    type.Field("m_uiCamera", &SnipeController::m_uiCamera)
        .Field("_targetViewSize", &SnipeController::_targetViewSize)
        .Field("_initeViewSize", &SnipeController::_initeViewSize);
});

// Breathing: the drift per step and the length of a half-cycle.
constexpr float kBreathUpMin = 0.05f;
constexpr float kBreathUpMax = 0.15f;
constexpr float kBreathSide = 0.1f;
constexpr float kBreathTimeMin = 1.0f;
constexpr float kBreathTimeMax = 2.0f;
// The recoil kicks the aim up by this many degrees, there and back.
constexpr float kRecoilPitch = 2.0f;
constexpr float kReloadDelay = 0.2f;
// Share of the rest pitch the yaw limit widens by at the bottom edge of the screen.
constexpr float kYawMarginRate = 0.125f;

void PlayScopeSound(SoundType type) {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(type);
    }
}
}  // namespace

// Maps a pitch from 0 to 360 degrees onto a signed one, so that angles on either side of the
// horizon compare and blend correctly: 350 becomes -10, while 10 stays 10.
float SnipeController::NormalizeX(float x) { return x > 180.0f ? x - 360.0f : x; }

// Shifts the yaw by one full turn where needed, to bring it within 180 degrees of the rest yaw and
// make it comparable with the limits around it. With a rest yaw of 350, 5 becomes 365; with a rest
// yaw of 10, 355 becomes -5.
float SnipeController::NormalizeY(float y, float restYaw) {
    if (y - restYaw > 180.0f) {
        return y - 360.0f;
    }
    if (y - restYaw < -180.0f) {
        return y + 360.0f;
    }
    return y;
}

float SnipeController::YawMargin(float restPitch, float height, float pointerY) {
    if (height <= 0.0f) {
        return 0.0f;
    }
    return restPitch * ((height - pointerY) / height) * kYawMarginRate;
}

std::string SnipeController::StateName(ScopeState state) {
    switch (state) {
        case ScopeState::NotReady:
            return "not-ready";
        case ScopeState::Idle:
            return "idle";
        case ScopeState::Firing:
            return "firing";
        case ScopeState::Closing:
            return "closing";
        case ScopeState::Armed:
            return "armed";
        case ScopeState::Zooming:
            return "zooming";
    }
    return "idle";
}

// The order of the tests matters. TouchUp sets inCloseTween before Fire starts the recoil, so
// testing for closing first would hide the firing state. Likewise canFire can still be true during
// the close and is looked at last.
SnipeController::ScopeState SnipeController::State() const {
    if (!hasInite) {
        return ScopeState::NotReady;
    }
    if (!startTouch) {
        return ScopeState::Idle;
    }
    if (recoilTween_.IsActive()) {
        return ScopeState::Firing;
    }
    if (inCloseTween || closeTween_.IsActive()) {
        return ScopeState::Closing;
    }
    return canFire ? ScopeState::Armed : ScopeState::Zooming;
}

bool SnipeController::CastFireRay(const engine::Camera& camera, engine::Ray& ray, engine::RaycastHit& hit) {
    const glm::vec2 centre(static_cast<float>(engine::Screen::Width() / 2),
                           static_cast<float>(engine::Screen::Height() / 2));
    ray = camera.ScreenPointToRay(centre);
    return engine::Physics::Raycast(ray, hit, FireDistance, engine::LayerMask::GetMask({"Target"}), false);
}

void SnipeController::Inite(const glm::vec3& pos, const glm::vec3& angle, float screenHeightMinRate,
                            float screenHeightMaxRate, float screenWidthRate, float initeViewSize,
                            float targetViewSize, float sensitivityValue) {
    shootGamePanel = engine::GameObject::FindObjectOfType<ShootGamePanel>();
    m_GameCamera = GetComponent<engine::Camera>();
    if (engine::Camera* camera = m_GameCamera.Get()) {
        camera->SetFieldOfView(initeViewSize);
    }
    _targetViewSize = targetViewSize;
    _initeViewSize = initeViewSize;
    sensitivity = sensitivityValue;

    GetTransform()->SetPosition(pos);
    GetTransform()->SetEulerAngles(angle);
    // The reference for the whole cycle: angles are normalised around it, the limits are measured
    // from it, and BackView turns the camera back to it.
    initeAngle = angle;

    screenHeight = static_cast<float>(engine::Screen::Height());
    // Limits are fractions of half the resting field of view. A view of 60 with a height rate of
    // 0.5 allows 30 * 0.5 = 15 degrees of pitch. Yaw is also scaled by the screen's width over its
    // height, so 1000 by 2000 with a width rate of 1 gives 30 * 0.5 = 15 degrees.
    const float half = initeViewSize * 0.5f;
    xRotateOffAngleMin = half * screenHeightMinRate;
    xRotateOffAngleMax = half * screenHeightMaxRate;
    screenRate = screenHeight > 0.0f ? static_cast<float>(engine::Screen::Width()) / screenHeight : 0.0f;
    yRotateOffAngle = half * screenRate * screenWidthRate;

    layerMask = engine::LayerMask::GetMask({"Target"});
    const engine::RuntimePlatform platform = engine::Application::Platform();
    isPhone = platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer;

    // Until this delayed call sets hasInite, Update ignores all input.
    Invoke("Invoke", ReadyDelay, [this] { Invoke(); });
}

void SnipeController::Invoke() {
    hasInite = true;
    if (VibrationsManager* haptics = VibrationsManager::Instance()) {
        haptics->TriggerLightImpact();
    }
    EventCenter::Broadcast(GameEventType::StageCameraTweenComplete);
}

// On a phone this reads touch 0, so a touch must exist; Update makes sure of that before it calls
// the methods that come here.
glm::vec3 SnipeController::PointerPosition() const {
    const glm::vec2 p = isPhone ? engine::Input::GetTouch(0).position : engine::Input::MousePosition();
    return {p.x, p.y, 0.0f};
}

glm::vec3 SnipeController::NormalizedCameraAngles() const {
    const glm::vec3 e = GetTransform()->EulerAngles();
    return {NormalizeX(e.x), NormalizeY(e.y, initeAngle.y), e.z};
}

// A smaller pitch looks higher, so the Min offset limits aiming up and the Max offset aiming down.
// A rest pitch of 10 with offsets 5 and 8 allows 5 to 18.
float SnipeController::ClampPitch(float pitch) const {
    return std::clamp(pitch, initeAngle.x - xRotateOffAngleMin, initeAngle.x + xRotateOffAngleMax);
}

float SnipeController::ClampYaw(float yaw, float pointerY) const {
    const float k = YawMargin(initeAngle.x, screenHeight, pointerY);
    const float low = initeAngle.y - yRotateOffAngle - k;
    const float high = initeAngle.y + yRotateOffAngle + k;
    // A rest pitch far above the horizon could make the limits cross: only the rest yaw is left.
    return low <= high ? std::clamp(yaw, low, high) : initeAngle.y;
}

// A press during the closing motion does not open the scope, and holding it does nothing
// afterwards either, because BackView clears startTouch when it ends: a new press is needed. A
// press over the interface is ignored in the same way, as startTouch stays false.
void SnipeController::Update() {
    if (!hasInite || !canSnipe) {
        return;
    }
    using engine::Input;
    if (isPhone) {
        if (Input::TouchCount() == 0) {
            return;
        }
        const engine::Touch touch = Input::GetTouch(0);
        if (touch.phase == engine::TouchPhase::Began) {
            touchOnUi = Input::IsPointerOverUI();
            if (!inCloseTween) {
                if (touchOnUi) {
                    return;
                }
                TouchDown();
            }
        }
        // On a phone the aim drifts only while the finger rests; a moving finger steers without
        // drift. With the mouse the drift runs for as long as the button is held.
        if (touch.phase == engine::TouchPhase::Stationary && startTouch && !inCloseTween) {
            Breath();
            OnTouch();
        }
        if (touch.phase == engine::TouchPhase::Moved && startTouch && !inCloseTween) {
            OnTouch();
        }
        if (touch.phase == engine::TouchPhase::Ended && startTouch && !inCloseTween) {
            TouchUp();
        }
        return;
    }
    if (Input::GetMouseButtonDown(0)) {
        touchOnUi = Input::IsPointerOverUI();
        if (!inCloseTween) {
            if (touchOnUi) {
                return;
            }
            TouchDown();
        }
    }
    if (Input::GetMouseButton(0) && startTouch && !inCloseTween) {
        Breath();
        OnTouch();
    }
    if (Input::GetMouseButtonUp(0) && startTouch && !inCloseTween) {
        TouchUp();
    }
}

// Opens the scope on the touched point: the camera turns along the ray through the pointer, and
// the resulting angles are brought within the limits. The ray is taken at once, while the view is
// still at its starting width, so it matches what the player touched.
void SnipeController::TouchDown() {
    startTouch = true;
    canFire = false;
    engine::Camera* camera = m_GameCamera.Get();
    if (camera != nullptr) {
        // Only a completed zoom arms the shot; a release before that closes the scope without
        // firing.
        openTween = engine::CameraTweens::FieldOfView(camera, _targetViewSize, ZoomTime).OnComplete([this] { canFire = true; });
    }
    if (ShootGamePanel* hud = shootGamePanel.Get()) {
        hud->ShowSnipeUi(ZoomTime);
    }
    touchStartPos = PointerPosition();
    if (camera != nullptr) {
        ray = camera->ScreenPointToRay(glm::vec2(touchStartPos));
        GetTransform()->LookAt(GetTransform()->Position() + ray.direction, glm::vec3(0.0f, 1.0f, 0.0f));
    }
    openAngle = NormalizedCameraAngles();
    angleX = openAngle.x;
    angleY = openAngle.y;
    const float low = initeAngle.x - xRotateOffAngleMin;
    const float high = initeAngle.x + xRotateOffAngleMax;
    if (angleX < low || angleX > high) {
        // Too high or too low: the scope opens at the nearest allowed pitch, at the rest yaw.
        angleX = std::clamp(angleX, low, high);
        angleY = initeAngle.y;
    } else {
        angleY = ClampYaw(angleY, touchStartPos.y);
    }
    // The limited angles become the base to which OnTouch adds the drag, so the aim starts from a
    // permitted direction.
    openAngle = {angleX, angleY, openAngle.z};
    GetTransform()->SetEulerAngles(openAngle);
}

// Picks a new random drift after each half-cycle of one to two seconds, alternating between up and
// down. The drift moves the drag's starting point instead of the camera, so it passes through the
// same limits as the finger. A drift of 0.1 over 60 calls shifts that point by 6 units.
void SnipeController::Breath() {
    breathTimer += engine::Time::DeltaTime();
    if (breathTimer > breathTime) {
        breathDirect.y = breathUp ? engine::Random::Range(kBreathUpMin, kBreathUpMax)
                                  : engine::Random::Range(-kBreathUpMax, -kBreathUpMin);
        breathDirect.x = engine::Random::Range(-kBreathSide, kBreathSide);
        breathDirect.z = 0.0f;
        breathUp = !breathUp;
        breathTime = engine::Random::Range(kBreathTimeMin, kBreathTimeMax);
        breathTimer = 0.0f;
    }
    touchStartPos += breathDirect;
}

// The target angle is the opening angle plus the whole drag since the press, not the step since
// the last frame. Dragging up lowers the pitch and so raises the aim: from a pitch of 5, a drag of
// 20 at a sensitivity of 0.1 gives 5 - 2 = 3.
void SnipeController::OnTouch() {
    touchTempPos = PointerPosition();
    touchOffsetPos = touchTempPos - touchStartPos;
    openAngle = {NormalizeX(openAngle.x), NormalizeY(openAngle.y, initeAngle.y), openAngle.z};
    angleX = ClampPitch(openAngle.x - touchOffsetPos.y * sensitivity);
    angleY = ClampYaw(openAngle.y + touchOffsetPos.x * sensitivity, touchTempPos.y);

    tempAngle = NormalizedCameraAngles();
    // The camera covers only the FollowRate share of the remaining angle per call, which smooths
    // the motion. Both angles must be normalised first, or a blend from 359 to 1 would swing the
    // long way round.
    tempAngle.x = glm::mix(tempAngle.x, angleX, FollowRate);
    tempAngle.y = glm::mix(tempAngle.y, angleY, FollowRate);
    GetTransform()->SetEulerAngles(tempAngle);

    ShootGamePanel* hud = shootGamePanel.Get();
    engine::Camera* uiCamera = m_uiCamera.Get();
    // Without an interface camera the aim still follows the pointer, but the cancel zone is not
    // checked.
    if (uiCamera == nullptr) {
        return;
    }
    engine::RaycastHit uiHit;
    const engine::Ray uiRay = uiCamera->ScreenPointToRay(glm::vec2(touchTempPos));
    if (!engine::Physics::Raycast(uiRay, uiHit, CancelRayDistance, engine::Physics::AllLayers)) {
        if (hud != nullptr) {
            hud->HideCancelImg();
        }
        oncancel = false;
        return;
    }
    const engine::GameObject* object = uiHit.GetGameObject();
    // oncancel lets the flash start once on reaching the zone; without it ShowCancelImg would
    // restart the flash on every call.
    if (!oncancel && object != nullptr && object->Name() == CancelObjectName) {
        if (hud != nullptr) {
            hud->ShowCancelImg();
        }
        oncancel = true;
    }
}

// Sets inCloseTween first, so Update feeds no further input into this cycle whichever way it ends:
// too early, cancelled or fired.
void SnipeController::TouchUp() {
    inCloseTween = true;
    if (!canFire) {
        // The unfinished opening zoom would otherwise work against the closing one on the same
        // field of view and arm the scope on completion.
        openTween.Kill();
        BackView();
        return;
    }
    if (oncancel) {
        oncancel = false;
        if (openTween.IsActive()) {
            openTween.Kill();
        }
        BackView();
        return;
    }
    Fire();
}

// The hit is settled before the recoil starts, because the recoil turns the camera and with it the
// line of fire. A shot that meets no target still plays the recoil and the reload sound.
void SnipeController::Fire() {
    PlayScopeSound(SoundType::Fire);
    if (engine::Camera* camera = m_GameCamera.Get()) {
        if (CastFireRay(*camera, ray, hit)) {
            engine::Collider* collider = hit.GetCollider();
            engine::GameObject* object = hit.GetGameObject();
            if (BaseTarget* target = object != nullptr ? object->GetComponentInParent<BaseTarget>() : nullptr) {
                target->OnShoot(collider);
            }
        }
    }
    const glm::vec3 e = GetTransform()->EulerAngles();
    tempAngle = {e.x - kRecoilPitch, e.y, e.z};
    // Two yoyo loops take the aim up in one RecoilTime and back in another; only then are OnFire
    // broadcast and the scope closed.
    recoilTween_ = engine::Tweens::LocalRotate(GetTransform(), tempAngle, RecoilTime)
                       .SetEase(engine::Ease::Linear)
                       .SetLoops(2, engine::LoopType::Yoyo)
                       .OnComplete([this] {
                           EventCenter::Broadcast(GameEventType::OnFire);
                           if (SoundManager* sound = SoundManager::Instance()) {
                               sound->PlaySound(SoundType::Reloading, kReloadDelay);
                           }
                           BackView();
                       });
    if (VibrationsManager* haptics = VibrationsManager::Instance()) {
        haptics->TriggerMediumImpact();
    }
}

// Zoom, rotation and HUD all close over the same ZoomTime, and the end of the zoom frees the scope
// for the next press.
void SnipeController::BackView() {
    if (engine::Camera* camera = m_GameCamera.Get()) {
        closeTween_ = engine::CameraTweens::FieldOfView(camera, _initeViewSize, ZoomTime).OnComplete([this] {
            inCloseTween = false;
            startTouch = false;
        });
    } else {
        // With no camera there is no tween to clear the flags, so they are cleared directly;
        // otherwise the scope would stay locked.
        inCloseTween = false;
        startTouch = false;
    }
    engine::Tweens::Rotate(GetTransform(), initeAngle, ZoomTime);
    if (ShootGamePanel* hud = shootGamePanel.Get()) {
        hud->HideSnipeUi(ZoomTime);
    }
}

// Update stops at once, so the release of a held scope would go unnoticed; the delayed BackView
// closes it instead.
void SnipeController::SetOverGame() {
    canSnipe = false;
    if (startTouch) {
        Invoke("BackView", ZoomTime, [this] { BackView(); });
    }
}
