#pragma once
#include <string>
#include <vector>

#include "characters/FlagImage.h"
#include "foundation/MonoSingleton.h"

// Nicknames and flags for the generated players of the league board and the arena.
class NameAndFlagGenerator : public MonoSingleton<NameAndFlagGenerator> {
public:
    std::string nickNamesAsset;  // one nickname per line; DataHolder's list when left empty
    std::vector<FlagImage> allFlags;  // DataHolder's flags when left empty
    std::vector<std::string> allNames;

    // A random nickname; empty when there is none.
    std::string GenerateNickName() const;
    // A random flag; a flag without stripes when there is none.
    FlagImage GenerateFlag() const;

    // The nicknames of a text, one per line; line ends of either kind are trimmed and empty lines skipped.
    static std::vector<std::string> SplitNickNames(const std::string& text);

protected:
    void Awake() override;
};
