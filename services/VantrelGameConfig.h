#pragma once
#include <string>

#include "engine/json/Fields.h"

// The publisher's game configuration as the international SDK hands it over; members are named
// after the values they carry. JSON texts start empty (no text); members the publisher's data does
// not set keep these values.
struct VantrelGameConfig {
    int IsEnablePoop = 0;
    std::string BattleCoefValues;
    int EnableSnappingInInventory = 0;
    int ShowRerollRarityEveryCharaterCreated = 10;
    int ShowUpgradeRarityEveryCharaterCreated = 5;
    int IsEnableSound = 1;
    int IsEnableMythicUpgrades = 1;
    std::string ArenaValues;
    std::string MinMaxPlayerInLeague;
    std::string MinMaxRewardDropItems;
    std::string RewardDropTable;
    std::string RarityWeightTable;
    std::string LeagueValuesData;
    std::string CreationChanceCoefTable;
    std::string NewItemsDropCoef;
    std::string PassiveAddDataGeneration;
    std::string ElementData;
    std::string MythicLevelsData;
    // the stats of the catalogue items of one kind each
    std::string Cola, Cow, Dino, Eagle, Eggplant, GPU, Hotdog, Hydrant, Liberty, Nike, Octo, Poop, Saw, Shark, Shears,
        Toaster, Zebra, Nutella;
    std::string RarityData;
    std::string StartItems;
    int IsShowRVInClosedItems = 0;
    int ItemsOfferShowEveryBattle = 10;
    FIELDS(IsEnablePoop, BattleCoefValues, EnableSnappingInInventory, ShowRerollRarityEveryCharaterCreated,
           ShowUpgradeRarityEveryCharaterCreated, IsEnableSound, IsEnableMythicUpgrades, ArenaValues,
           MinMaxPlayerInLeague, MinMaxRewardDropItems, RewardDropTable, RarityWeightTable, LeagueValuesData,
           CreationChanceCoefTable, NewItemsDropCoef, PassiveAddDataGeneration, ElementData, MythicLevelsData, Cola,
           Cow, Dino, Eagle, Eggplant, GPU, Hotdog, Hydrant, Liberty, Nike, Octo, Poop, Saw, Shark, Shears, Toaster,
           Zebra, Nutella, RarityData, StartItems, IsShowRVInClosedItems, ItemsOfferShowEveryBattle)
};
