/*
 * Fills whichever source was left empty from DataHolder on waking, then draws names and flags at
 * random from the resulting lists.
 */
#include "characters/NameAndFlagGenerator.h"

#include "engine/random/Random.h"
#include "engine/text/Format.h"
#include "foundation/DataHolder.h"

void NameAndFlagGenerator::Awake() {
    MonoSingleton<NameAndFlagGenerator>::Awake();
    if (nickNamesAsset.empty() || allFlags.empty()) {
        const DataHolder* data = DataHolder::Instance();
        if (nickNamesAsset.empty() && data) nickNamesAsset = data->nickNamesAsset;
        if (allFlags.empty() && data) allFlags = data->flagImages.flags;
    }
    // Splitting comes after the fallback and happens once, so a later change to nickNamesAsset
    // does not reach allNames.
    allNames = SplitNickNames(nickNamesAsset);
}

std::string NameAndFlagGenerator::GenerateNickName() const { return engine::Random::Pick(allNames); }

FlagImage NameAndFlagGenerator::GenerateFlag() const { return engine::Random::Pick(allFlags); }

std::vector<std::string> NameAndFlagGenerator::SplitNickNames(const std::string& text) {
    return engine::ReadLines(text);
}
