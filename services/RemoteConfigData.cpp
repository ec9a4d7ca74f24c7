/*
 * Supplies the starting values of the remote tunables. Arena values are loaded once into a static
 * and copied by every new holder, while the other fields have defaults written in code.
 */
#include "services/RemoteConfigData.h"

#include <filesystem>

#include "engine/json/Json.h"
#include "engine/text/Format.h"

RemoteConfigData::ArenaValues RemoteConfigData::editorArenaValues;

RemoteConfigData::RemoteConfigData() : arenaValues(editorArenaValues) {}

// These numbers repeat the member initializers in the class; change both together, or values will
// shift when a loader wakes.
void RemoteConfigData::SetDefaultValues() {
    isEnableSnappingInInventory = true;
    isEnableMythicUpgrades = true;
    battleCoefValues = BattleCoefValues(5.0f, 1.2f, 0.9f, 50.0f, 300.0f);
    isEnableSound = 1.0f;
    minMaxPlayerDropCount = MinMaxPlayerItemDropCount(2, 5);
    minMaxPlayerInLeague = MinMaxPlayerItemDropCount(20, 40);
    newItemsDropCoef = ItemsDropSettings{1.0f, 0.0f, 1.0f};
    showItemsOfferEveryBattle = 10;
    showRerollRarityEveryCharaterCreated = 10;
    showUpgradeRarityEveryCharaterCreated = 5;
}

std::string RemoteConfigData::LoadEditorArenaValues(const std::string& dataDir) {
    const std::filesystem::path path = std::filesystem::path(dataDir) / "arena_values.json";
    std::string error;
    const std::string text = engine::ReadTextFile(path.string(), error);
    if (!error.empty()) return error;
    engine::JsonResult<ArenaValues> parsed = engine::FromJson<ArenaValues>(text);
    if (!parsed.ok()) return path.string() + ": " + parsed.error;
    if (parsed.value.enemyInArenaBattle.enemyInRaid.empty()) return path.string() + ": \"enemyInArenaBattle.enemyInRaid\" is empty";
    // Assigned only after every check has passed, so a file that fails to read, parse or list
    // enemies leaves the earlier values in place.
    editorArenaValues = parsed.value;
    return "";
}
