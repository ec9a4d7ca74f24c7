#pragma once
#include <memory>
#include <string>

#include "arena/PassiveAddDataGeneration.h"
#include "arena/PassiveBoostSource.h"
#include "arena/PassiveData.h"
#include "foundation/MonoSingleton.h"

class PassiveUI;

namespace Passive {

// Keeps the live passive track and reward ladder of the run: loads them, or copies them from the
// template on the first run, and carries out every unlock, claim and extension.
class PassiveController : public MonoSingleton<PassiveController> {
public:
    PassiveData generationData;  // the template asset
    PassiveData currentData;     // the live asset
    int numOfAddGeneration = 0;  // couples added per extension
    // the boost ranges of the generated couples; DataHolder's when unset
    const PassiveAddDataGeneration* addDataGeneration = nullptr;

    PassiveData& Data() { return currentData; }
    PassiveData& GenerationData() { return generationData; }

    // Reads a template asset file; the error names the file.
    static PassiveData LoadTemplate(const std::string& path, std::string& error);

    // Free claim on the passive track, or the partner's claim by advertisement; a locked or
    // already claimed cell is refused (false) so no boost is counted twice.
    bool AddPassiveBuff(const PassiveUnit& unit);
    // A claim on the reward ladder; the partner stays claimable.
    bool SaveDate(const PassiveUnit& unit);
    void CellUnavailable(int coupleIndex, int innerIndex);
    void UnlockCells(int coupleIndex);
    void UnlockRewardCells(int coupleIndex);
    void AdditionalGenerateRandomCells();
    void AddtionalRewardRandomCells();
    // the stored cell a card stands for (reward ladder for the reward kinds), or none
    const PassiveUnit* StoredCell(const PassiveUnit& unit) const;
    // the sprite name of the kind's first display entry, or ""
    std::string GetSpriteFromType(PassiveType type) const;
    // Loads both tracks from the passive record, or builds them from the template when it holds
    // none (the first run, or a save the developer panel erased).
    void LoadOrBuildTracks();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // the passive track screen of the main scene's registry, when there is one
    static PassiveUI* TrackScreen();
    void BuildFromTemplate();
    PassiveUnit MakeCell(PassiveType type, float boostCount, RarityData::RarityEnum rarity, int index,
                         int innerIndex) const;
    static void Unlock(PassiveUnitsCouple& couple);
    PassiveUnit* FindCell(std::vector<PassiveUnitsCouple>& list, const PassiveUnit& unit);

    std::unique_ptr<PassiveBoostSource> boostSource_;
};

}  // namespace Passive
