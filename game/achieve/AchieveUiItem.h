#pragma once
// One row of the achievement list: the current rung of one ladder with its description,
// progress ("3/5" and a bar) and diamond reward. While the rung is unmet the row follows its
// counter through the ladder's update event; once met it shows its claim button, which asks
// the panel to pay it (AchieveGetRewardBtnClick with the row's kind, object and place).
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/core/Handle.h"
#include "game/achieve/AchieveBaseData.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class AchieveUiItem : public engine::Component {
public:
    const char* TypeName() const override { return "AchieveUiItem"; }

    // The ladder kind of this row (the C# property of the same name).
    ::AchieveType AchieveType() const { return achieveType; }

    // Layout fields.
    engine::Handle<engine::Text> achieveInforTxt;
    engine::Handle<engine::Text> currentTxt;
    engine::Handle<engine::Text> targetTxt;
    engine::Handle<engine::Text> rewardTxt;
    engine::Handle<engine::Button> getRewarBtn;
    engine::Handle<engine::Image> noAchieveImg;
    engine::Handle<engine::Image> AchieveImg;
    engine::Handle<engine::GameObject> currentObj;
    // The progress bar's fill (optional): counter ÷ target.
    engine::Handle<engine::Image> progressImg;
    // The ladder's icon (optional), with one picture per kind in kind order.
    engine::Handle<engine::Image> typeImg;
    std::vector<std::shared_ptr<engine::Sprite>> typeSprites;

    // Runtime state.
    int targetCount = 0;
    int weaponLevel = 0;
    ::AchieveType achieveType = ::AchieveType::LoadGame;
    double targetCoin = 0.0;
    bool hasAchieveTarget = false;
    bool hasInite = false;
    // The row's place in the list, from 0 at the top.
    int Index = 0;

    // The claim button's world position (where the reward burst starts).
    glm::vec3 RewarBtnPos() const;
    // The row's rung is met.
    bool HasAchieveTarget() const { return hasAchieveTarget; }
    // The row has been paid and is leaving the list.
    bool HasClaimed() const { return hasClaimed; }
    // Marks the row as paid: it can no longer be claimed.
    void SetClaimed();

    // Fills the row for the current rung of the ladder and starts following its counter.
    void Inite(const AchieveBaseData& achieveData);

    // Progress checks, one per ladder kind, run by Inite and by the ladder's update event.
    void CheckLoadGameCount();
    void CheckStageCompleteCount();
    void CheckBulletToHeadCount();
    // Only the rung's own weapon level counts.
    void CheckWeaponCount(int level);
    void CheckAllCoinsCount();
    void CheckVideoAdsCount();

    // The rung is met: shows the claim button and the met look; a live completion (after
    // Inite) also asks the panel to re-sort and plays the award sound.
    void OnComplete();
    // The claim button: asks the panel to pay this row.
    void OnGetRewardBtnClick();

    // Removes the row's live update listener.
    void OnDestroy() override;

private:
    // Shows a whole-number counter and completes the row once it reaches the target.
    void ShowCount(double current, double target, const std::string& currentText);
    // Adds or removes the live update listener of the row's kind.
    void SetListening(bool on);

    bool hasClaimed = false;
    bool listening = false;
    int claimListener = 0;
};
