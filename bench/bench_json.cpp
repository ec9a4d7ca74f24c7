/*
 * Times JSON writing and reading for one record and for a list of fifty. The FIELDS lists name the
 * members to convert, and both templates work on default-constructed values, so the defaults below
 * are the test data.
 */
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
    // The last character is outside ASCII, so the string path also meets a multi-byte character.
    std::string characterName = "Shark Burger 你";
    FIELDS(hp, damage, ultimateCooldown, cooldown, moveSpeed, critChance, critCoef, rarity, isRange, characterName)
};

struct Roster {
    std::vector<StatsRow> characters = std::vector<StatsRow>(50);
    FIELDS(characters)
};

// Value is a single record (StatsRow) or a list of them (Roster).
template <class Value>
void BM_JsonWrite(benchmark::State& state) {
    const Value value;
    for (auto _ : state) benchmark::DoNotOptimize(engine::ToJson(value));
}
BENCHMARK_TEMPLATE(BM_JsonWrite, StatsRow);
BENCHMARK_TEMPLATE(BM_JsonWrite, Roster);

template <class Value>
void BM_JsonRead(benchmark::State& state) {
    // Made once before the loop, so only parsing and building the value are timed.
    const std::string text = engine::ToJson(Value{});
    for (auto _ : state) benchmark::DoNotOptimize(engine::FromJson<Value>(text));
}
BENCHMARK_TEMPLATE(BM_JsonRead, StatsRow);
BENCHMARK_TEMPLATE(BM_JsonRead, Roster);

}  // namespace
