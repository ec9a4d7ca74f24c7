/*
 * Once the game is initialised, Init subscribes the label to the stored coin value, and OnDestroy
 * removes that subscription if it was made.
 */
#include "foundation/CoinsUI.h"

#include <string>

#include "engine/ui/Text.h"
#include "foundation/SaveLoadSystem.h"

namespace Harlix::UI {

void CoinsUI::Init() {
    BaseUIBehaviour::Init();
    if (!SLS::Ready()) return;
    auto& coins = SLS::Data().GameData.Coins;
    coinsToken_ = coins.OnValueChanged.Add([this](int value) { SetCoinsText(value); });
    subscribed_ = true;
    // Shows the balance at once, without waiting for the first change.
    SetCoinsText(coins.Value());
}

void CoinsUI::OnDestroy() {
    BaseUIBehaviour::OnDestroy();
    if (subscribed_ && SLS::Ready()) SLS::Data().GameData.Coins.OnValueChanged.Remove(coinsToken_);
}

void CoinsUI::SetCoinsText(int coinsCount) {
    if (coinsText) coinsText->text = std::to_string(coinsCount);
}

}  // namespace Harlix::UI
