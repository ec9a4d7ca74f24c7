/*
 * Turns a league into its visible form: a star count worked out from the enum's number and a
 * colour looked up in the league table, white when there is no table or row.
 */
#include "progression/LeagueStarPrefab.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/DataHolder.h"

int LeagueStarPrefab::StarCount(LeagueValuesData::LeagueEnum league) {
    const int value = static_cast<int>(league);
    if (league == LeagueValuesData::LeagueEnum::Mega1) return 3;
    // The last decimal digit is the step within the tier, counted from 0: a value of 11 gives 1 +
    // 1 = 2 stars, and 14 would give 5 but is capped at 3.
    return std::min(3, value % 10 + 1);
}

engine::Color LeagueStarPrefab::LeagueColor(LeagueValuesData::LeagueEnum league) {
    const DataHolder* holder = DataHolder::Instance();
    const auto* row = holder ? holder->leagueValuesData.GetCurLeague(league) : nullptr;
    return row ? row->leagueColor : engine::Color::white;
}

void LeagueStarPrefab::Setup(LeagueValuesData::LeagueEnum league) {
    if (star) star->color = LeagueColor(league);
}

void LeagueStarPrefab::FillStars(engine::Transform* parent, const engine::Prefab& starPrefab, LeagueValuesData::LeagueEnum league) {
    if (!parent) return;
    // Iterates over a copy of the child list, so that removals from the parent's own list cannot
    // disturb the loop.
    for (engine::Transform* old : std::vector<engine::Transform*>(parent->children())) engine::Destroy(old->gameObject());
    for (int i = 0; i < StarCount(league); ++i)
        if (engine::GameObject* go = engine::Instantiate(starPrefab, parent))
            if (auto* star = go->GetComponent<LeagueStarPrefab>()) star->Setup(league);
}
