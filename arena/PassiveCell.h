#pragma once
#include <functional>
#include <map>
#include <string>

#include "arena/PassiveUnit.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Passive {

// One card of the passive track or the reward ladder: shows its cell's state and claims it for
// free or by a rewarded advertisement.
class PassiveCell : public engine::Component {
public:
    engine::Ref<engine::ui::Image> boosterImage;  // the kind's icon
    engine::Ref<engine::GameObject> claimedImage;
    engine::Ref<engine::GameObject> lockedImage;
    engine::Ref<engine::GameObject> grayLockedImage;
    engine::Ref<engine::GameObject> lockedBGImage;
    engine::Ref<engine::ui::Button> claimButton;
    engine::Ref<engine::ui::Button> adButton;
    engine::Ref<engine::ui::Text> descriptionText;
    std::string descriptionTextFormat = "{0}% {1}";  // {0} amount, {1} localised description
    std::map<RarityData::RarityEnum, engine::Ref<engine::GameObject>> bgRarity;
    // the reward ladder's item part, shown with the number of items won (set by the reward screen)
    std::function<void(int)> showRewardPart;

    const PassiveUnit& Data() const { return data; }
    void SetData(const PassiveUnit& unit) { data = unit; }

    void Init(const PassiveUnit& unit, int index, int innerIndex, bool locked);
    void Unlock();
    // The free claim: a boost, or the one item of a reward cell; the three items only come by advertisement.
    void Claim();
    void OnWatchAd();
    void SelectedLock();

    // the rewarded advertisement position of this card
    const char* AdPosition() const;

protected:
    void Start() override;

private:
    void OnAdWatched();
    void StopTweens();
    void Pulse();
    void Shake(float duration);
    void TypeDescription(const std::string& text);
    void ShowClaimed();
    void ShowLocks(bool shown);
    bool IsAdReady() const;

    PassiveUnit data;
};

}  // namespace Passive
