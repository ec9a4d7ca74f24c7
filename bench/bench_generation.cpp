/*
 * Times two random generators, the merge roll and the enemy army, on the real game data. Both
 * benchmarks take their tables from GameAssets, seed the shared random generator with a fixed
 * number and then draw from it on every iteration. Set-up stays outside the timed loops.
 */
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "characters/BattleCharacterGeneratorRule.h"
#include "characters/EnemyBattleArmyGenerator.h"
#include "characters/MergeCharacterGeneratorRule.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "foundation/DataHolderAssets.h"
#include "platform/DataFolder.h"

namespace {

const DataHolderAssets& GameAssets() {
    // Loaded once, on the first call, and kept until the program exits, so the pointers into it
    // held by rules and records stay valid. A load error aborts the whole run.
    static DataHolderAssets assets = [] {
        DataHolderAssets loaded;
        const std::string error = loaded.LoadAssets(platform::DefaultDataDir());
        if (!error.empty()) std::abort();
        return loaded;
    }();
    return assets;
}

// A full barrel of one Rare character and two items: the table shown, then the merge.
void BM_MergeRoll(benchmark::State& state) {
    const DataHolderAssets& assets = GameAssets();
    // The log switch is global: it is off so that logging adds little to the timing, and must be
    // turned on again after the loop.
    engine::Log::SetEnabled(false);
    engine::Random::InitState(1);
    MergeCharacterData rare;
    // Indexing needs at least five items and three rarity settings in the loaded data.
    rare.Init("rare", &assets.itemsData.items[0], &assets.itemsData.items[1], &assets.itemsData.items[2],
              assets.rarityData.raritySettings[2], {}, {});
    const std::vector<const InventoryItemData*> items = {&assets.itemsData.items[3], &assets.itemsData.items[4]};
    MergeCharacterGeneratorRule rule;
    rule.assets = &assets;
    for (auto _ : state) {
        rule.GetDropChance(items, {&rare});
        benchmark::DoNotOptimize(rule.GenerateCharacter(items, {&rare}));
    }
    engine::Log::SetEnabled(true);
}
BENCHMARK(BM_MergeRoll);

// An enemy army of three against a player owning forty characters of mixed rarities.
void BM_EnemyArmyOfThree(benchmark::State& state) {
    const DataHolderAssets& assets = GameAssets();
    engine::Random::InitState(2);
    BattleCharacterGeneratorRule rule;
    rule.assets = &assets;
    rule.league = LeagueValuesData::LeagueEnum::Gold1;
    BattleCharacterGeneratorRule::PlayerCollection collection;
    // i % 6 cycles through 0 to 5, so of forty characters 0 to 3 occur seven times each, 4 and 5
    // six times.
    for (int i = 0; i < 40; ++i) collection.characters.emplace_back("c", i % 6, 101, 102, 103);
    rule.collection = collection;
    EnemyBattleArmyGenerator generator;
    generator.generatorRule = &rule;
    for (auto _ : state) benchmark::DoNotOptimize(generator.Generate(3));
}
BENCHMARK(BM_EnemyArmyOfThree);

}  // namespace
