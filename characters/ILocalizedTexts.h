#pragma once
#include <string>

// Localised texts and the current language, as the international publisher's SDK gives them.
class ILocalizedTexts {
public:
    static constexpr int EnglishLanguage = 10;

    virtual ~ILocalizedTexts() = default;
    // the text of a localisation key in the current language
    virtual std::string GetText(const std::string& key) const = 0;
    // the SDK's value of the current language
    virtual int CurrentLanguage() const = 0;
};

// The source in use; until one is set, a key reads as itself and the language is English.
const ILocalizedTexts& LocalizedTexts();
// Sets the source (nullptr restores the fallback); the caller keeps it alive while it is set.
void SetLocalizedTexts(const ILocalizedTexts* source);
