#pragma once
#include "foundation/BaseSaveLoadData.h"
#include "foundation/StoredValue.h"

// The tutorial progress other subsystems read to know which tutorials are over.
struct FTUEData : SaveRecord<FTUEData> {
    FTUEData() : SaveRecord("FTUEData") {}

    StoredValue<int> curPassetTutorialPart{0, this};  // next part of the main tutorial
    StoredValue<bool> isMainTutorialEnd{false, this};
    StoredValue<bool> isCharacterMergeTutorialEnd{false, this};
    StoredValue<bool> isMythicUpgradeTutorialComplete{false, this};  // until then an upgrade needs three fed characters
    StoredValue<bool> isMythicUpgradeTutorialEnd{false, this};       // the mythic tutorial must not start again
    StoredValue<int> passiveUITutorialEndCount{0, this};
    FIELDS(curPassetTutorialPart, isMainTutorialEnd, isCharacterMergeTutorialEnd, isMythicUpgradeTutorialComplete,
           isMythicUpgradeTutorialEnd, passiveUITutorialEndCount)
};
