#pragma once
#include <string>
#include <vector>

#include "arena/PassiveUI.h"
#include "characters/InventoryItemData.h"

// The arena reward ladder: the passive track's screen over the reward couples, against the same
// rating, which it never changes. Each couple pays one random item for its free cell and three
// for its advertisement cell; a claim opens the item part, which presents the items one group at
// a time.
class ArenaRewardUI : public PassiveUI {
public:
    struct RewardItemsCount {
        const InventoryItemData* item = nullptr;
        int count = 0;
    };

    // the item part
    engine::Ref<engine::ui::CanvasGroup> rewardPart;
    engine::Ref<engine::ui::Button> continueRewardButton;  // leaves the item part
    engine::Ref<engine::ui::Button> claimButton;           // the next group
    engine::Ref<engine::ui::Text> rewardItemNameText;
    engine::Ref<engine::ui::Text> rewardItemsCountText;
    std::string rewardItemsCountTextFormat = "x{0}";
    engine::Ref<engine::ui::Text> newItemText;  // shown for an item seen for the first time

    std::vector<RewardItemsCount> rewardItems;  // the groups still to show, in order of first draw
    const InventoryItemData* curRewardData = nullptr;

    // Opens the ladder; the rating stays, couples reached since the last opening unlock.
    void Show();
    // Grants `count` items and opens the item part on their first group.
    void ShowRewardPart(int count);

    // The items grouped by identity in order of first appearance, repeats counted.
    static std::vector<RewardItemsCount> Group(const std::vector<const InventoryItemData*>& items);

protected:
    void Start() override;
    std::vector<Passive::PassiveUnitsCouple>& Couples() const override;
    void ExtendCouples() const override;
    // only free cells light the panel's dot
    bool CountsForMarker(const Passive::PassiveCell& card) const override;
    void CardDrawn(Passive::PassiveCell& card) override;
    void MarkOnPanel(bool claimable) const override;

private:
    void ShowNextGroup();
    void OnClaim();
    void OnContinueReward();
};
