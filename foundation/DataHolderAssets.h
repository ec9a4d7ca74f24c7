#pragma once
#include "tutorial/FTUETypes.h"
#include <string>

#include "arena/PassiveAddDataGeneration.h"
#include "characters/ElementData.h"
#include "characters/FlagImage.h"
#include "characters/InventoryItemData.h"
#include "characters/LocalizationNameGenerationData.h"
#include "characters/MergeCharacterCreationChanceCoefTable.h"
#include "characters/MythicLevelsData.h"
#include "characters/RarityData.h"
#include "characters/RarityWeightTable.h"
#include "characters/StartItemsHolder.h"
#include "progression/LeagueValuesData.h"
#include "progression/RewardDropTable.h"

// The balance assets an editor would have made, loaded from the data folder at start.
struct DataHolderAssets {
    InventoryItemsData itemsData;
    StartItemsHolder playerStartItems;
    RarityData rarityData;
    RewardDropTable rewardDropTable;
    RarityWeightTable rarityWeightTable;
    LeagueValuesData leagueValuesData;
    MergeCharacterCreationChanceCoefTable mergeCharacterCreationChanceCoefTable;
    MythicLevelsData mythicLevelsData;
    ElementData elementData;
    LocalizationNameGenerationData localizationNameGenerationData;
    // handed by the scene builders to the nickname and flag generator
    std::string nickNamesAsset;
    FlagImagesData flagImages;
    PassiveAddDataGeneration passiveAddDataGeneration;
    TutorialPartLists tutorialParts;

    // Loads every asset from the folder's files and checks what the game relies on.
    // Returns "" when all is well, else one line naming the file and the field.
    std::string LoadAssets(const std::string& dataDir);
};
