#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/json/Fields.h"

// The letters that count as vowels in each language, by the publisher SDK's language value.
struct LocalizationNameGenerationData {
    std::map<int, std::vector<std::string>> languageVowelsLetters;
    FIELDS(languageVowelsLetters)

    // The letters of a language; English's when the language has no entry.
    std::vector<std::string> GetCurLetters(int key) const;
};
