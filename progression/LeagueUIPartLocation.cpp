/*
 * Dresses a league header from a single league value. Setup stores the league first, because
 * LeagueName reads the field, then colours the medal and background, fills the stars and looks up
 * the unlocked item. The item's picture is taken by a routine that goes on after Setup returns.
 */
#include "progression/LeagueUIPartLocation.h"

#include "battle/ModelPortrait.h"
#include "characters/ILocalizedTexts.h"
#include "characters/model/ModelKit.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "foundation/DataHolder.h"
#include "progression/LeagueStarPrefab.h"
#include "progression/LeagueUnlock.h"

std::string LeagueUIPartLocation::LeagueName() const {
    const DataHolder* holder = DataHolder::Instance();
    const auto* row = holder ? holder->leagueValuesData.GetCurLeague(league) : nullptr;
    // Without a table row the name part is empty and only the word for league is filled in.
    return engine::Format(leagueNameTextFormat, row ? row->leagueName() : "", LocalizedTexts().GetText(leagueTextLocKey));
}

void LeagueUIPartLocation::Setup(LeagueValuesData::LeagueEnum value) {
    league = value;
    const engine::Color color = LeagueStarPrefab::LeagueColor(league);
    if (leagueMedal) leagueMedal->color = color;
    // The fixed 0.35 replaces the alpha of the league's own colour.
    if (leagueBG) leagueBG->color = engine::Color(color.r, color.g, color.b, 0.35f);
    if (leagueNameText) leagueNameText->text = LeagueName();
    LeagueStarPrefab::FillStars(itemsRewardParrent.Get(), itemsRewardPrefab, league);
    const DataHolder* holder = DataHolder::Instance();
    const InventoryItemData* item = holder ? LeagueUnlock(*holder, league) : nullptr;
    if (rarityItemBG) rarityItemBG->gameObject()->SetActive(item != nullptr);
    if (rewardImage) rewardImage->gameObject()->SetActive(item != nullptr);
    // With no item the frame and picture are already hidden and there is no model to photograph.
    if (!item) return;
    StartRoutine(ModelPortrait::PhotographInto(transform(), ModelPortrait::FarAway(), model::ModelKit::Default().Models(*item).itemModel,
                                               cameraSpawnOffset, rewardImage));
}
