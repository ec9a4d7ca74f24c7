#pragma once
#include <string>

#include "engine/core/Engine.h"
#include "engine/routine/Routine.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace Raids {

// The arena panel of the merge scene: the player's nickname, boost totals and arena rating, the
// opponent cards, a free reroll after a cooldown (or one for a rewarded advertisement at once),
// the passive track and reward ladder buttons. Each merge scene draws its opponents at the
// panel's first opening and keeps them until a reroll. It also carries the merge scene's arena
// button and its lock.
class ArenaSelectUIController : public engine::Component {
public:
    engine::Ref<engine::ui::CanvasGroup> content;
    engine::Ref<engine::ui::Text> plauerNickNameText;
    std::string buffFormat = "+{0}%";
    engine::Ref<engine::ui::Text> critAttackText, rarityChanceText, ultaReloadText, healthText, damageText, critChanceText;
    engine::Ref<engine::ui::Text> rvRerollTimer;
    engine::Ref<engine::GameObject> rerollTimer;  // the overlay over the free reroll (carries an image)
    std::string rvRerollTimerFormat = "{0}:{1}";
    engine::Ref<engine::ui::Text> scoreValuesText;
    engine::Ref<engine::ui::Button> hideButton, rerollButton, rvRerollButton, btnPassive, btnReward;
    engine::Ref<engine::GameObject> passiveArrow, rewardRedHot;
    float curRerollRvTime = 0.0f;
    bool isRerollOnShow = false;

    // the merge scene's arena button, and the lock over it while no character is strong enough
    engine::Ref<engine::ui::Button> toArenaButton;
    engine::Ref<engine::GameObject> toArenaButtonLock;

    static constexpr const char* RerollAdPosition = "pass_mfzs";
    static constexpr float SlideTime = 0.7f;

    void Show();
    void Hide();
    void Setup();
    void CheckToShowRerollButton();
    void ToArenaButtonActive(bool isActive);
    void OnToArenaButtonClick();

    // The cooldown as the label shows it: minutes and seconds truncated, each of two digits.
    static std::string CooldownText(const std::string& format, float seconds);
    // A saved character (in the collection, or the barrel's when asked) reaches the arena's rarity.
    static bool CharacterQualifies(bool inBarrel);

protected:
    void Start() override;

private:
    engine::Routine CooldownTimer();
    void FreeReroll();
    void RewardedReroll();
    void OnClose();
    void OnPassive();
    void OnReward();
    // the shelves accept drops and the switch changes again
    static void ReleaseShelves(bool released);
};

}  // namespace Raids
