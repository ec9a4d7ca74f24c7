#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "characters/RarityData.h"
#include "engine/json/Fields.h"
#include "foundation/SingletonMono.h"
#include "services/ItemsDropSettings.h"

// The balance values and switches remote configuration may change during play. Readers ask for a
// field at the moment of use and keep no copy.
class RemoteConfigData : public SingletonMono<RemoteConfigData> {
public:
    struct BattleCoefValues {
        float battleEnemyUltaCDCoef = 0.0f;
        float battleEnemyArenaUltaCDCoef = 0.0f;
        float battleEnemyStatsCoef = 0.0f;
        float addPowerValuePerArenaWin = 0.0f;
        float arenaEnemyFindMinusPower = 0.0f;
        BattleCoefValues() = default;
        BattleCoefValues(float ultaCD, float arenaUltaCD, float stats, float powerPerWin, float minusPower)
            : battleEnemyUltaCDCoef(ultaCD), battleEnemyArenaUltaCDCoef(arenaUltaCD), battleEnemyStatsCoef(stats),
              addPowerValuePerArenaWin(powerPerWin), arenaEnemyFindMinusPower(minusPower) {}
        FIELDS(battleEnemyUltaCDCoef, battleEnemyArenaUltaCDCoef, battleEnemyStatsCoef, addPowerValuePerArenaWin,
               arenaEnemyFindMinusPower)
    };

    // readers draw from minCount inclusive to maxCount exclusive
    struct MinMaxPlayerItemDropCount {
        int minCount = 0;
        int maxCount = 0;
        MinMaxPlayerItemDropCount() = default;
        MinMaxPlayerItemDropCount(int min, int max) : minCount(min), maxCount(max) {}
        FIELDS(minCount, maxCount)
    };

    struct EnemyInRaidWeighted {
        int enemyCount = 0;
        int weight = 0;
        EnemyInRaidWeighted() = default;
        EnemyInRaidWeighted(int count, int w) : enemyCount(count), weight(w) {}
        FIELDS(enemyCount, weight)
    };

    struct EnemyInRaidList {
        std::vector<EnemyInRaidWeighted> enemyInRaid;
        FIELDS(enemyInRaid)
    };

    struct ArenaValues {
        bool isEnableArena = false;
        RarityData::RarityEnum arenaOpenValue = RarityData::RarityEnum::Common;
        EnemyInRaidList enemyInArenaBattle;
        float arenaBattlePointRewardCoef = 0.0f;
        glm::vec2 arenaBattlePointRewardMinMax{0.0f, 0.0f};  // x low end, y high end
        int arenaRvRarityTimeInSeconds = 0;
        FIELDS(isEnableArena, arenaOpenValue, enemyInArenaBattle, arenaBattlePointRewardCoef,
               arenaBattlePointRewardMinMax, arenaRvRarityTimeInSeconds)
    };

    // The editor's values equal the code defaults, so the game plays the same before a loader wakes.
    bool isEnableSnappingInInventory = true;
    bool isEnableMythicUpgrades = true;
    BattleCoefValues battleCoefValues{5.0f, 1.2f, 0.9f, 50.0f, 300.0f};
    float isEnableSound = 1.0f;  // sound plays only when exactly 1
    MinMaxPlayerItemDropCount minMaxPlayerDropCount{2, 5};
    MinMaxPlayerItemDropCount minMaxPlayerInLeague{20, 40};
    ItemsDropSettings newItemsDropCoef{1.0f, 0.0f, 1.0f};
    int showItemsOfferEveryBattle = 10;
    int showRerollRarityEveryCharaterCreated = 10;
    int showUpgradeRarityEveryCharaterCreated = 5;
    // no code default: the editor's values (data/arena_values.json) or remote ones
    ArenaValues arenaValues;
    FIELDS(isEnableSnappingInInventory, isEnableMythicUpgrades, battleCoefValues, isEnableSound, minMaxPlayerDropCount,
           minMaxPlayerInLeague, newItemsDropCoef, showItemsOfferEveryBattle, showRerollRarityEveryCharaterCreated,
           showUpgradeRarityEveryCharaterCreated, arenaValues)

    // A new holder starts from the editor's values.
    RemoteConfigData();

    // Writes every code default; arenaValues stays. The loaders call it when they wake.
    void SetDefaultValues();

    // The arena values every new holder starts with, as the editor set them on the component.
    static ArenaValues editorArenaValues;
    // Reads them from the data folder's arena_values.json; returns "" or the error naming the file.
    static std::string LoadEditorArenaValues(const std::string& dataDir);

protected:
    // A second holder removes its whole object; the first registers and survives scene loads.
    void Awake() override { RegisterPersistent(); }
};
