/*
 * Fills one board row and keeps its numbers in step with its labels. Setup writes the values
 * outright, and the two animate methods count a label towards a new value while the field takes
 * that value at once. Labels that are not wired up are skipped by the plain setters.
 */
#include "progression/LeagueUIPart.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/CountUpText.h"

void LeagueUIPart::Setup(bool player, const std::string& nickName, int newPlace, int points) {
    place = newPlace;
    isPlayer = player;
    SetPlaceText(newPlace);
    SetNickname(nickName);
    if (leaguePointText) leaguePointText->text = std::to_string(points);
    leaguePoint = points;
    if (playerOutline) playerOutline->SetActive(player);
}

void LeagueUIPart::SetPlaceText(int newPlace) {
    place = newPlace;
    if (!placeText) return;
    placeText->text = std::to_string(newPlace);
    engine::DOKill(placeText->transform());
    engine::DOShakeRotation(placeText->transform(), 1.0f, glm::vec3(0.0f, 0.0f, 10.0f), 10, 90.0f, true);
}

void LeagueUIPart::SetNickname(const std::string& text) {
    if (nickNameText) nickNameText->text = text;
}

// A type without an entry in placeBGColors hides the background instead of tinting it.
void LeagueUIPart::SetPlaceBGType(PlaceBGType type) {
    if (!placeBG) return;
    const auto it = placeBGColors.find(type);
    placeBG->gameObject()->SetActive(it != placeBGColors.end());
    if (it != placeBGColors.end()) placeBG->color = it->second;
}

void LeagueUIPart::SetPlaceAnimate(int from, int to, float duration) {
    StartRoutine(CountUpText(placeText, from, to, "{0}", duration, true));
    place = to;
}

// The count starts from the stored leaguePoint and ignores the first argument: with 120 stored, a
// call with 0 and 150 counts from 120 to 150.
void LeagueUIPart::ChangeLeaguePointAnimate(int /*from*/, int to, float duration) {
    StartRoutine(CountUpText(leaguePointText, leaguePoint, to, "{0}", duration, true));
    leaguePoint = to;
}
