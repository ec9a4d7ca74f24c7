#pragma once
#include <string>

#include "foundation/BaseSaveLoadData.h"
#include "foundation/StoredValue.h"

// The saved passive track and reward ladder: the live lists as one JSON text.
struct PassiveBufsData : SaveRecord<PassiveBufsData> {
    PassiveBufsData() : SaveRecord("PassiveBufsData") {}

    StoredValue<bool> IsPassiveGenerated{false, this};  // the live lists exist
    std::string selectedPassiveData;                    // JSON text of the live track data
    FIELDS(IsPassiveGenerated, selectedPassiveData)

    // The track text does not read: it is kept aside so the claimed boosts are not lost for good.
    void KeepUnreadableTrack(const std::string& error) const { KeepUnreadableText(selectedPassiveData, error); }
};
