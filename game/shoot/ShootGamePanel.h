#pragma once
// The mission HUD, at the bottom of the mission scene's panel stack: the stage number and
// title, the pause and hint buttons (both refused while the scope is open), the scope overlay
// that closes in as the camera zooms, the cancel zone with its flashing indicator, the
// first-stage hints for aiming and firing, and the head-shot and injury markers. It holds no
// game logic: the sniper controller and the mission flow call its display operations.
#include <string>

#include <glm/vec3.hpp>

#include "engine/scene/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/BasePanel.h"

namespace engine {
class Transform;
}

class ShootGamePanel : public BasePanel {
public:
    // Seconds of one fade of the cancel indicator's flash.
    static constexpr float CancelFlashTime = 1.0f;
    // The stage whose HUD teaches aiming and firing.
    static constexpr int TutorStage = 1;

    const char* TypeName() const override { return "ShootGamePanel"; }

    // The first-stage hints, the two buttons and the marker events.
    void OnInite() override;
    // Removes the marker handlers.
    void OnDestroy() override;

    // Shows the stage number and title.
    void SetUi(int level, const std::string& keyword);
    // Opens the scope overlay in step with the zoom-in.
    void ShowSnipeUi(float tweenTime);
    // Closes the scope overlay in step with the zoom-out.
    void HideSnipeUi(float tweenTime);
    // Starts the cancel indicator's red flash.
    void ShowCancelImg();
    // Stops the flash and hides the indicator (when it is shown).
    void HideCancelImg();
    // Shows the head-shot marker.
    void ShowToHeadUi();
    // Hides the head-shot marker.
    void HideToHeadUi();
    // Shows the injury marker (it stays for the rest of the scene).
    void ShowInjureImage(engine::Transform* transform);

    // The scope overlay.
    engine::Handle<engine::Transform> snipeBg;
    // The scope's fine cross-hair.
    engine::Handle<engine::GameObject> crossHair;
    // The cancel zone; its child "cancelImg" carries the collider the controller looks for.
    engine::Handle<engine::GameObject> cancelBtn;
    // First-stage hints: touch to aim, lift to fire.
    engine::Handle<engine::GameObject> tutorSnipe;
    engine::Handle<engine::GameObject> tutorFire;
    // Head-shot marker.
    engine::Handle<engine::GameObject> toHead;
    // Marker shown when the player is hit.
    engine::Handle<engine::GameObject> injuredImge;
    // Information shown while the scope is open.
    engine::Handle<engine::GameObject> inforUi;
    // The overlay's scale while the scope is closed.
    glm::vec3 snipeBgIniteScale{3.0f, 3.0f, 3.0f};
    // The flashing cancel indicator.
    engine::Handle<engine::Image> cancelImg;
    engine::TweenHandle snipeBgReduceTween;
    engine::TweenHandle snipeBgAddTween;
    engine::TweenHandle cancelImgTween;
    // The first-stage hints are active.
    bool tutorOn = false;
    engine::Handle<engine::Text> levelTxt;
    engine::Handle<engine::Text> keywordTxt;
    engine::Handle<engine::Button> pauseBtn;
    engine::Handle<engine::Button> tipsBtn;
    // The scope is open (from ShowSnipeUi until the overlay has closed).
    bool inSnipe = false;
    // The small cross-hair of the closed scope, hidden while the scope is open (optional).
    engine::Handle<engine::GameObject> restCrossHair;

private:
    bool listenersAdded_ = false;
};
