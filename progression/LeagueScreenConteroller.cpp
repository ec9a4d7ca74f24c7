/*
 * Fills the league badge one frame after Start from the current league and the stored points, and
 * fades it in and out on request.
 */
#include "progression/LeagueScreenConteroller.h"

#include "engine/ui/UITweens.h"
#include "foundation/SaveLoadSystem.h"
#include "progression/LeagueStarPrefab.h"
#include "progression/LocationController.h"

void LeagueScreenConteroller::Start() { StartRoutine(SetLeagueNextFrame()); }

engine::Routine LeagueScreenConteroller::SetLeagueNextFrame() {
    co_await engine::NextFrame();
    SetLeague();
}

void LeagueScreenConteroller::SetLeague() {
    const LeagueValuesData::LeagueEnum league = LocationController::CurrentLeague();
    if (leagueMedal) leagueMedal->color = LeagueStarPrefab::LeagueColor(league);
    if (content) {
        // Starting from zero makes the one-second fade visible even when SetLeague runs again on a
        // badge already shown.
        content->alpha = 0.0f;
        engine::ui::DOFade(content.Get(), 1.0f, 1.0f);
    }
    LeagueStarPrefab::FillStars(starsParrent.Get(), starPrefab, league);
    // Before the save records are loaded the label keeps the text it had.
    if (powerText && SLS::Ready()) powerText->text = std::to_string(SLS::Data().LeagueData.leagueValue.Value());
}

void LeagueScreenConteroller::Show() {
    if (content) engine::ui::DOFade(content.Get(), 1.0f, 1.0f);
}

void LeagueScreenConteroller::Hide() {
    if (content) engine::ui::DOFade(content.Get(), 0.0f, 1.0f);
}
