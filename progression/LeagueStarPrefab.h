#pragma once
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "progression/LeagueValuesData.h"

// One star of a league: tinted with the league's colour.
class LeagueStarPrefab : public engine::Component {
public:
    engine::Ref<engine::ui::Image> star;

    void Setup(LeagueValuesData::LeagueEnum league);

    // how many stars a league shows: its number within its tier (three for the top league)
    static int StarCount(LeagueValuesData::LeagueEnum league);
    // the league's colour from the league table
    static engine::Color LeagueColor(LeagueValuesData::LeagueEnum league);
    // Puts a league's stars under a parent, after removing the ones there.
    static void FillStars(engine::Transform* parent, const engine::Prefab& starPrefab, LeagueValuesData::LeagueEnum league);
};
