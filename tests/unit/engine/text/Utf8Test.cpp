/*
 * Checks UTF-8 reading and writing on whole and broken byte sequences, then case mapping on single
 * characters and on whole texts. Decoding, counting and stepping have to agree on one rule: a
 * broken byte counts as one character of its own, and reading resumes at the next byte. The case
 * tests rely on the same stepping, since broken bytes must pass through them unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Utf8.h"

namespace {

TEST(Utf8, StepsOverWholeCharactersAndOneBrokenByteAtATime) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t sequence;  // 0: not a character
    };
    // The broken cases cover a missing lead, a missing tail, characters written with more bytes
    // than they need, and values outside the range of Unicode characters.
    const Case cases[] = {
        {"ASCII", "a", 1},
        {"Latin-1", "\xC3\xA9", 2},           // é
        {"Chinese", "\xE4\xB8\xAD", 3},       // 中
        {"emoji", "\xF0\x9F\x98\x80", 4},     // 😀
        {"stray continuation byte", "\x80", 0},
        {"cut off", "\xE4\xB8", 0},
        {"overlong slash", "\xC0\xAF", 0},
        {"overlong three bytes", "\xE0\x80\xAF", 0},
        {"surrogate", "\xED\xA0\x80", 0},
        {"above U+10FFFF", "\xF4\x90\x80\x80", 0},
        {"never a lead", "\xFF", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::Utf8SequenceLength(c.text, 0), c.sequence) << c.name;
        // A length of zero would leave a loop over the text standing still, so broken input steps
        // on by one byte instead.
        EXPECT_EQ(engine::Utf8CharLength(c.text, 0), c.sequence ? c.sequence : 1) << c.name;
    }
}

TEST(Utf8, DecodesEncodesAndCountsCharacters) {
    // Ten bytes for four characters, taking one, two, three and four bytes in turn.
    const std::string text = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80";
    EXPECT_EQ(engine::Utf8Decode(text), (std::vector<char32_t>{U'a', U'é', U'中', U'😀'}));
    EXPECT_EQ(engine::Utf8Length(text), 4u);
    EXPECT_EQ(engine::Utf8Characters(text),
              (std::vector<std::string>{"a", "\xC3\xA9", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80"}));

    std::string encoded;
    for (char32_t c : engine::Utf8Decode(text)) engine::Utf8Append(encoded, c);
    EXPECT_EQ(encoded, text);

    // each broken byte reads as one replacement character, and the text after it still reads
    const std::string broken = "x\xE4\xB8y\x80";
    // The lead byte E4 asks for two continuation bytes but finds B8 and then y. Both bytes are
    // replaced one by one, y still reads, and the lone 80 makes the fifth character.
    EXPECT_EQ(engine::Utf8Decode(broken), (std::vector<char32_t>{U'x', 0xFFFD, 0xFFFD, U'y', 0xFFFD}));
    EXPECT_EQ(engine::Utf8Length(broken), 5u);
    EXPECT_EQ(engine::Utf8DecodeAt(broken, 1).length, 1u);

    std::string notCharacters;
    // A surrogate and a value past U+10FFFF have no valid encoding, so both are written as U+FFFD,
    // the bytes EF BF BD.
    engine::Utf8Append(notCharacters, 0xD800);
    engine::Utf8Append(notCharacters, 0x110000);
    EXPECT_EQ(notCharacters, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf8, CaseFollowsUnicodeBothWays) {
    struct Pair {
        char32_t upper, lower;
    };
    // The distance between the two cases varies: A and a lie 32 apart, Ā and ā are neighbours, and
    // Ÿ comes after ÿ. One fixed offset can't serve them all.
    const Pair pairs[] = {
        {U'A', U'a'}, {U'Z', U'z'}, {U'É', U'é'}, {U'Þ', U'þ'}, {U'Ā', U'ā'}, {U'Ł', U'ł'}, {U'Ž', U'ž'},
        {U'Ÿ', U'ÿ'}, {U'Ǎ', U'ǎ'}, {U'Σ', U'σ'}, {U'Ω', U'ω'}, {U'Ά', U'ά'}, {U'Ώ', U'ώ'}, {U'А', U'а'},
        {U'Я', U'я'}, {U'Ё', U'ё'}, {U'Ђ', U'ђ'}, {U'Ґ', U'ґ'}, {U'Ӂ', U'ӂ'}, {U'Ա', U'ա'}, {U'Ạ', U'ạ'},
        {U'Ｚ', U'ｚ'},
    };
    for (const Pair& p : pairs) {
        EXPECT_EQ(engine::ToLowerCase(p.upper), p.lower) << static_cast<unsigned>(p.upper);
        EXPECT_EQ(engine::ToUpperCase(p.lower), p.upper) << static_cast<unsigned>(p.lower);
        EXPECT_EQ(engine::ToLowerCase(p.lower), p.lower) << static_cast<unsigned>(p.lower);
        EXPECT_EQ(engine::ToUpperCase(p.upper), p.upper) << static_cast<unsigned>(p.upper);
    }
    // one-way mappings and characters without a case of their own
    EXPECT_EQ(engine::ToUpperCase(U'ς'), U'Σ');
    EXPECT_EQ(engine::ToLowerCase(U'İ'), U'i');
    EXPECT_EQ(engine::ToUpperCase(U'ı'), U'I');
    // The full capital form is two letters, which a mapping from one character to one can't
    // return.
    EXPECT_EQ(engine::ToUpperCase(U'ß'), U'ß');
    // The signs × and ÷ lie 32 apart among the accented Latin letters, so a plain range rule would
    // turn one into the other.
    for (char32_t c : {U'中', U'1', U'×', U'÷', U'_'}) {
        EXPECT_EQ(engine::ToLowerCase(c), c);
        EXPECT_EQ(engine::ToUpperCase(c), c);
    }
}

TEST(Utf8, TextsChangeCaseAndKeepBrokenBytes) {
    EXPECT_EQ(engine::ToLowerCase("ЛИМОН Lemon ÉTÉ 中"), "лимон lemon été 中");
    EXPECT_EQ(engine::ToUpperCase("лимон lemon été 中"), "ЛИМОН LEMON ÉTÉ 中");
    // The literal is split because B is a hex digit and would join the escape before it.
    EXPECT_EQ(engine::ToLowerCase("A\xFF" "B"), "a\xFF" "b");
    EXPECT_EQ(engine::ToUpperCaseFirst("лимон"), "Лимон");
    EXPECT_EQ(engine::ToUpperCaseFirst("élan vital"), "Élan vital");
    EXPECT_EQ(engine::ToUpperCaseFirst("中文"), "中文");
    EXPECT_EQ(engine::ToUpperCaseFirst(""), "");
}

}  // namespace
