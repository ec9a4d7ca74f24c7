/*
 * Keeps the text source for the whole program behind a pointer that is never null, so callers can
 * use LocalizedTexts() without a check.
 */
#include "characters/ILocalizedTexts.h"

namespace {

class KeysAsTexts : public ILocalizedTexts {
public:
    std::string GetText(const std::string& key) const override { return key; }
    int CurrentLanguage() const override { return EnglishLanguage; }
};

const KeysAsTexts fallback;
const ILocalizedTexts* current = &fallback;

}  // namespace

const ILocalizedTexts& LocalizedTexts() { return *current; }

void SetLocalizedTexts(const ILocalizedTexts* source) { current = source ? source : &fallback; }
