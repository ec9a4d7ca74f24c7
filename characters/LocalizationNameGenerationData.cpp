/*
 * Picks a vowel list by trying the asked language, then English, and returns an empty list when
 * neither has an entry.
 */
#include "characters/LocalizationNameGenerationData.h"

#include "characters/ILocalizedTexts.h"

std::vector<std::string> LocalizationNameGenerationData::GetCurLetters(int key) const {
    auto found = languageVowelsLetters.find(key);
    if (found == languageVowelsLetters.end()) found = languageVowelsLetters.find(ILocalizedTexts::EnglishLanguage);
    if (found == languageVowelsLetters.end()) return {};
    return found->second;
}
