#pragma once
#include <memory>

#include "arena/RaidData.h"
#include "foundation/MonoSingleton.h"

// Carries the picked arena opponent from the merge scene into the arena battle level; it lives in
// the main scene, so the pick outlives the change of level.
class RaidsDataHolder : public MonoSingleton<RaidsDataHolder> {
public:
    std::shared_ptr<Raids::RaidCellData> raidCellData;  // empty until the first pick, replaced at each

    const Raids::RaidCellData* RaidCellData() const { return raidCellData.get(); }

    // Keeps a copy of the opponent and loads the arena battle level.
    void SelectRaidData(const Raids::RaidData& raidData);
};
