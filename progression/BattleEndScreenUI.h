#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleCharacterController.h"
#include "battle/CharacterUIPrefab.h"
#include "characters/InventoryItemData.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "foundation/BaseEndScreenUI.h"
#include "progression/LeagueValuesData.h"

class LeagueUIController;
class NewLocationUIController;
class WinUIRewardItemPrefab;

namespace Harlix::UI {

// The screen a battle ends in, in three stages: both armies with the league points counted up, the
// league board moving the player's row (a new league opens its pop-up), and the items won shown
// one group at a time on a turning 3D stage. The win and lose screens are this one with the
// differences of their result (WinUI, LoseUI).
class BattleEndScreenUI : public BaseEndScreenUI {
public:
    using Army = std::vector<engine::Ref<BattleCharacterController>>;
    using Cards = std::vector<engine::Ref<CharacterUIPrefab>>;
    using Portraits = std::vector<std::shared_ptr<engine::RenderTexture>>;

    // one reward group: an item and how many of it
    struct RewardItemsCount {
        const InventoryItemData* item = nullptr;
        int count = 0;
    };

    // the result's differences
    bool isWin = true;
    std::string leaguePointsFormat = "+{0}";
    std::string offerPosition = "gift_mfzs";  // where the item offer opens its advertisement
    glm::vec3 rewardStagePosition{999.0f};

    // the stages
    engine::Ref<engine::ui::CanvasGroup> firstPart;   // info
    engine::Ref<engine::ui::CanvasGroup> secondPart;  // reward
    engine::Prefab charaterUiPrefab;                  // a WinUICharacterUIPrefab
    engine::Ref<engine::Transform> playerArmyParrent, enemyArmyParrent;  // each keeps its first child
    engine::Ref<engine::ui::Button> nextPartButton;  // to the league stage ("restartButton" on the lose screen)
    engine::Ref<engine::Transform> vsSprite;
    engine::Ref<engine::ui::Text> leaguePointsText;
    engine::Ref<engine::ui::Button> continueButtonInfoPart;
    engine::Ref<LeagueUIController> leagueUIController;
    engine::Ref<NewLocationUIController> newLocationUIController;
    engine::Ref<engine::ui::Button> continueButton;
    engine::Ref<engine::ui::Button> claimButton;  // win only
    engine::Ref<engine::ui::RawImage> rewardImage;
    engine::Prefab winUIRewardItemPrefab;
    engine::Ref<engine::ui::Text> rewardItemsCountText;
    std::string rewardItemsCountTextFormat = "x{0}";
    engine::Ref<engine::ui::Text> newItemText;  // win only

    // the battle
    Army playerArmy, enemyArmy;
    Portraits playerArmyTexture, enemyArmyTexture;
    std::vector<RewardItemsCount> rewardItems;
    const InventoryItemData* curRewardData = nullptr;
    engine::Ref<WinUIRewardItemPrefab> curRewardPrefab;
    int leaguePointReward = 0;
    LeagueValuesData::LeagueEnum leagueBefore = LeagueValuesData::LeagueEnum::Bronze1;

    // The armies as they started, the player's chosen cards (for their portraits), the enemy's portraits.
    virtual void SetData(const Army& player, const Cards& cards, const Army& enemy, const Portraits& enemyPortraits);
    void Init() override;
    void Show() override;
    void Hide() override;

    void OnClaimButtonClicked();
    void OnContinueButtonClicked();

    // Reward groups in order of first appearance (by identifier: equal items from the catalogue).
    static std::vector<RewardItemsCount> Group(const std::vector<const InventoryItemData*>& items);
    // whether the win after this many battles shows the item offer
    static bool OfferDue(int allBattleCount, int showEveryBattle);

protected:
    void Start() override;
    // The points the info stage counts up; the league's by default, stored with the result at once.
    virtual int ResultPoints();
    // What the info stage's next button starts; the league stage by default.
    virtual void OnNextPart();
    void LoadMergeLevel();

private:
    engine::Routine InfoStage();
    engine::Routine LeagueStage();
    void NewLeagueBranch();
    void ShowRewardPart();
    void GetNextReward();
    void Leave();
    // the stored points after this result (saved together with the first-result flag)
    void StoreLeaguePoints();
    static void Replace(engine::ui::Button* button, std::function<void()> action);
    bool leaving_ = false;
};

}  // namespace Harlix::UI
