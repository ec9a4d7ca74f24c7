/*
 * Checks how two names are spliced into one, and which list of letters serves as the vowels for a
 * language. Splice receives that list from its caller, so the same rule is tried with English,
 * Chinese, Cyrillic and accented letters.
 */
#include <gtest/gtest.h>

#include "characters/CharacterNameBuilder.h"
#include "characters/LocalizationNameGenerationData.h"

namespace {

const std::vector<std::string> vowels = {"a", "e", "i", "o", "u"};

TEST(NameSplice, HeadThroughFirstVowelTailAfterSecondToLastVowel) {
    struct Case {
        const char* body;
        const char* other;
        const char* name;
    };
    // In the first case "Lemon" gives "le", up to and including its first vowel. "Tomato" has the
    // vowels o, a, o, so what follows the a, "to", is its tail.
    const Case cases[] = {
        {"Lemon", "Tomato", "leto"},
        {"Lemon", "Melon", "lelon"},
        {"Rhythm", "Tomato", "rhythmto"},  // a body without a vowel gives all of itself
        {"Lemon", "Sky", "lesky"},         // fewer than two vowels: all of the other name
        {"Lemon", "Kiwi", "lewi"},
        {"", "Tomato", "to"},
        {"Lemon", "", "le"},
        {"SHARK", "ZEBRA", "shabra"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CharacterNameBuilder::Splice(c.body, c.other, vowels), c.name) << c.body << " + " << c.other;
    }
}

TEST(NameSplice, ChineseLettersAreWholeCharacters) {
    // Each of these letters takes several bytes in UTF-8, so a cut made by bytes could split one.
    // Both characters of the second name are in the list, so the tail starts after the first of
    // them.
    const std::vector<std::string> letters = {"鲨", "鱼", "斑", "马"};
    EXPECT_EQ(CharacterNameBuilder::Splice("鲨鱼", "斑马", letters), "鲨马");
}

TEST(NameSplice, LettersMatchAsGivenAgainstTheLoweredNames) {
    struct Case {
        std::vector<std::string> letters;
        const char* body;
        const char* other;
        const char* name;
    };
    const Case cases[] = {
        // an upper-case letter in the list never matches a lowered name
        {{"A", "E", "I", "O", "U"}, "Lemon", "Tomato", "lemontomato"},
        {{"A", "e", "i", "o", "u"}, "Apple", "Melon", "applelon"},
        // Cyrillic names lower by Unicode, not only A to Z
        {{"а", "е", "и", "о", "у"}, "Лимон", "Томат", "лимат"},
        {{"а", "е", "и", "о", "у"}, "ЁЖИК", "МОРКОВЬ", "ёжирковь"},
        {{"é", "e", "a"}, "Éclair", "Crêpe", "écrêpe"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CharacterNameBuilder::Splice(c.body, c.other, c.letters), c.name) << c.body << " + " << c.other;
    }
}

TEST(NameSplice, LettersFallBackToEnglish) {
    LocalizationNameGenerationData data;
    // Language 22 has no list of its own and gets the one under 10. When 10 is missing too, the
    // result is an empty list.
    data.languageVowelsLetters[10] = vowels;
    data.languageVowelsLetters[40] = {"鲨"};
    EXPECT_EQ(data.GetCurLetters(40), std::vector<std::string>{"鲨"});
    EXPECT_EQ(data.GetCurLetters(22), vowels);
    EXPECT_TRUE(LocalizationNameGenerationData{}.GetCurLetters(10).empty());
}

}  // namespace
