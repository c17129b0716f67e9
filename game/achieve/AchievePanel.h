#pragma once
// The achievements screen: one row per ladder that still has a rung, met rows first, each met
// row claimable for its diamonds, and a collect-all button that pays every met row twice after
// a rewarded video. Claimed rows slide out and the ladder's next rung takes their place; the
// diamonds fly to the counter, which shows the new total when they land. Also shows the
// player's coins, diamonds and earning speed like the merge screen.
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "game/achieve/AchieveDatas.h"
#include "game/achieve/AchieveType.h"
#include "game/ui/BasePanel.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

class AchieveUiItem;

class AchievePanel : public BasePanel {
public:
    const char* TypeName() const override { return "AchievePanel"; }

    // Layout fields.
    engine::Handle<engine::Text> allCoinTxt;
    engine::Handle<engine::Text> earnSpeedTxt;
    engine::Handle<engine::Text> diamondTxt;
    engine::Handle<engine::GameObject> multiImageGo;
    engine::Handle<engine::Button> closeBtn;
    engine::Handle<engine::Button> getAllBtn;
    std::shared_ptr<const AchieveDatas> achieveDatas;
    // The container of the rows (rows hang downward from its top).
    engine::Handle<engine::RectTransform> achieveParent;
    // Resource path of the row template.
    std::string achieveItemPrefab = "UI/achieveItemPrefab";
    // The scroll view around the container (optional): shows the top of the list on entry.
    engine::Handle<engine::ScrollRect> scrollRect;

    // Runtime state.
    double coin = -1.0;
    std::string speedUnit = "/s";
    engine::Handle<AchieveUiItem> tempAchieveItem;
    float achieveItemHeight = 0.0f;
    float achieveParentWidth = 0.0f;
    float achieveItemSpace = 10.0f;
    std::vector<engine::Handle<AchieveUiItem>> achieveUiItems;

    // Binds the buttons and measures the row template and the container.
    void OnInite() override;
    // Shows the panel, builds the list, sets the collect-all button and starts listening.
    void OnEnter() override;
    // Hides the panel, stops listening and removes every row.
    void OnExit() override;
    // Stops listening when the panel dies with its scene while open.
    void OnDestroy() override;

    // Refreshes the coin and diamond counters, the multiplier badge and the speed text
    // (str + "/s").
    void SetInfor(bool isMulti, const std::string& str);
    // Pays every met row twice, flies their diamonds, moves their ladders on and slides them
    // out; the list is re-sorted 0.3 s later and collect-all is off for the rest of the visit.
    void GetAllReward();

    // Event handlers.
    void OnGetRewardBtnClick(AchieveType type, engine::GameObject* row, int index);
    void UpdateAchieveItemSort();
    void UpdateDiamondTxt();
    void UpdateMultiUi(bool isMulti);
    void UpdateCoinTxt();
    void UpdateEarnSpeedTxt(std::string str);

    // Creates the rows of every ladder that has a rung, then sizes and sorts the list.
    void IniteAchieveList();
    // Sizes the container to its rows.
    void UpdateAchieveParentHeight();
    // A row for the ladder's current rung at a given place, then re-sorts.
    void CreateNewAchieveItem(AchieveType type, int index);

    // Moves met rows to the front by exchanging them with unmet rows from the back (not a
    // stable sort), as the list does before laying its rows out.
    template <typename Row, typename IsMet>
    static void ExchangeMetToFront(std::vector<Row>& rows, IsMet isMet);

private:
    // A copy of the row template at the end of the container, filled for the ladder, listed.
    AchieveUiItem* CreateAchieveItem(AchieveType type);
    // Pays a row's reward times multi, flies it, moves its ladder on and slides the row out;
    // followUp puts the ladder's next rung in its place once it is gone.
    void ClaimRow(AchieveUiItem* item, int multi, bool followUp);
    // The slide of a claimed row is over: drop it and, when asked, show the next rung.
    void OnRowSlidOut(engine::Handle<AchieveUiItem> item, bool followUp);
    // The diamonds fly from a world position to the diamond counter.
    void PlayRewardEffect(const glm::vec3& from);
    // The collect-all button.
    void OnGetAllBtnClick();
    void AddListeners();
    void RemoveListeners();

    bool listening = false;
    // The diamond counter's jump when its number changes.
    engine::TweenHandle diamondJump;
};

template <typename Row, typename IsMet>
void AchievePanel::ExchangeMetToFront(std::vector<Row>& rows, IsMet isMet) {
    const int count = static_cast<int>(rows.size());
    int i = 0;
    int j = count - 1;
    while (i < j && i < count) {
        if (!isMet(rows[i])) {
            while (!isMet(rows[j])) {
                --j;
                if (j <= i) {
                    break;
                }
            }
            if (j > i && isMet(rows[j])) {
                std::swap(rows[i], rows[j]);
                --j;
            }
        }
        ++i;
    }
}
