#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace {

struct StatsRow {
    float hp = 120.5f;
    float damage = 14.25f;
    float ultimateCooldown = 8.0f;
    float cooldown = 1.2f;
    float moveSpeed = 3.5f;
    float critChance = 12.0f;
    float critCoef = 1.5f;
    int rarity = 3;
    bool isRange = false;
    std::string characterName = "Shark Burger 你";
    FIELDS(hp, damage, ultimateCooldown, cooldown, moveSpeed, critChance, critCoef, rarity, isRange, characterName)
};

struct Roster {
    std::vector<StatsRow> characters = std::vector<StatsRow>(50);
    FIELDS(characters)
};

void BM_JsonWriteRecord(benchmark::State& state) {
    const StatsRow row;
    for (auto _ : state) benchmark::DoNotOptimize(engine::ToJson(row));
}
BENCHMARK(BM_JsonWriteRecord);

void BM_JsonReadRecord(benchmark::State& state) {
    const std::string text = engine::ToJson(StatsRow{});
    for (auto _ : state) benchmark::DoNotOptimize(engine::FromJson<StatsRow>(text));
}
BENCHMARK(BM_JsonReadRecord);

void BM_JsonWriteList(benchmark::State& state) {
    const Roster roster;
    for (auto _ : state) benchmark::DoNotOptimize(engine::ToJson(roster));
}
BENCHMARK(BM_JsonWriteList);

void BM_JsonReadList(benchmark::State& state) {
    const std::string text = engine::ToJson(Roster{});
    for (auto _ : state) benchmark::DoNotOptimize(engine::FromJson<Roster>(text));
}
BENCHMARK(BM_JsonReadList);

}  // namespace
