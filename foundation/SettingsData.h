#pragma once
#include "foundation/BaseSaveLoadData.h"
#include "foundation/StoredValue.h"

// The sound and vibration switches of the settings screen.
struct SettingsData : SaveRecord<SettingsData> {
    SettingsData() : SaveRecord("SettingsData") {}

    StoredValue<bool> SoundEnabled{true, this};
    StoredValue<bool> VibrationEnabled{false, this};

    FIELDS(SoundEnabled, VibrationEnabled)
};
