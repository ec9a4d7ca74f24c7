#pragma once
#include "characters/ILocalizedTexts.h"

// Texts for tests: every key reads as itself, in a chosen language; set while the object lives.
class FakeTexts : public ILocalizedTexts {
public:
    explicit FakeTexts(int language = EnglishLanguage) : language_(language) { SetLocalizedTexts(this); }
    ~FakeTexts() override { SetLocalizedTexts(nullptr); }
    std::string GetText(const std::string& key) const override { return key; }
    int CurrentLanguage() const override { return language_; }

private:
    int language_;
};
