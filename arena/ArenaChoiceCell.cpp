/*
 * Turns an army into one opponent card and, on a tap, passes the stored opponent to the holder.
 * Setup works on its own copy of the army, so the records it alters are not the caller's. The
 * power is summed before the cooldowns change, and SetupData then stores that sum beside the drawn
 * name and flag.
 */
#include "arena/ArenaChoiceCell.h"

#include "arena/ArenaSelectCharacterPart.h"
#include "arena/RaidsDataHolder.h"
#include "engine/core/GameObject.h"
#include "characters/NameAndFlagGenerator.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "services/RemoteConfigData.h"

namespace Raids {

void ArenaChoiceCell::Start() {
    if (selectRaidButton)
        selectRaidButton->onClick.Add(engine::ui::UIBuilder::WhileAlive(this, &ArenaChoiceCell::SelectCell));
}

void ArenaChoiceCell::Setup(const std::vector<BattleCharacterData>& army, int reward) {
    raidData.battleCharacterData = army;
    // The child list is copied first, so destroying a portrait cannot disturb the list being
    // walked.
    if (charactersParrent)
        for (engine::Transform* old : std::vector<engine::Transform*>(charactersParrent->children())) engine::Destroy(old->gameObject());
    raidData.reward = reward;
    allPower = CalculatePower(raidData.battleCharacterData);
    // the card shows the power before the change; the arena battle recomputes with it
    const float coef = RemoteConfigData::Instance()->battleCoefValues.battleEnemyArenaUltaCDCoef;
    for (BattleCharacterData& record : raidData.battleCharacterData) {
        // The extra goes into the added stats and leaves the base cooldown alone: a cooldown of 10
        // with a coefficient of 0.5 adds 5. A repeated Setup with the same army starts from a
        // fresh copy and does not add it twice.
        record.addStatsData.ultimateCooldown += record.ultimateCooldown * coef;
        engine::GameObject* portrait = characterCellPrefab ? engine::Instantiate(characterCellPrefab, charactersParrent.Get()) : nullptr;
        if (auto* part = portrait ? portrait->GetComponent<ArenaSelectCharacterPart>() : nullptr) part->Setup(record);
    }
    if (powerText) powerText->text = engine::Format("{0}", allPower);
    // Must run before the nickname label is filled, as it draws the name.
    SetupData();
    if (rewardText) rewardText->text = engine::Format(rewardTextFormat, reward);
    if (nicknameText) nicknameText->text = raidData.nickname;
}

int ArenaChoiceCell::CalculatePower(std::vector<BattleCharacterData>& army) {
    int sum = 0;
    for (BattleCharacterData& record : army) sum += record.FullCalculatePower();
    return sum;
}

void ArenaChoiceCell::SetupData() {
    raidData.power = allPower;
    // Without a generator the card keeps the name and flag it had.
    if (const NameAndFlagGenerator* names = NameAndFlagGenerator::Instance()) {
        raidData.nickname = names->GenerateNickName();
        raidData.countryFlag = names->GenerateFlag();
    }
}

void ArenaChoiceCell::SelectCell() {
    RaidsDataHolder* holder = RaidsDataHolder::Instance();
    if (!holder) {
        engine::Log::Error("arena opponent picked without the main scene's holder: the arena battle cannot load");
        return;
    }
    holder->SelectRaidData(raidData);
}

}  // namespace Raids
