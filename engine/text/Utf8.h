#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 texts one character (code point) at a time, and their lower and upper case.
namespace engine {

// Bytes of the well-formed UTF-8 sequence at text[at], or 0 when the bytes there are not one
// (a stray or cut-off byte, an overlong form, a surrogate, anything above U+10FFFF).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

// Bytes of the character at text[at]: its sequence, or 1 for a byte that does not start one,
// so a broken byte is stepped over as a character of its own.
std::size_t Utf8CharLength(std::string_view text, std::size_t at);

// The code point at text[at] with its length in bytes; U+FFFD and 1 for a broken byte.
struct Utf8Char {
    char32_t codePoint = 0;
    std::size_t length = 0;
};
Utf8Char Utf8DecodeAt(std::string_view text, std::size_t at);

// Every code point of the text, U+FFFD for each broken byte.
std::vector<char32_t> Utf8Decode(std::string_view text);
// Appends the code point's bytes; one that is no character (a surrogate, above U+10FFFF) appends U+FFFD.
void Utf8Append(std::string& text, char32_t codePoint);

// The characters of the text, each as its own bytes.
std::vector<std::string> Utf8Characters(std::string_view text);
// How many characters the text holds.
std::size_t Utf8Length(std::string_view text);

// Unicode's one-to-one case mappings of the Latin, Greek, Cyrillic and Armenian letters (and the
// full-width Latin ones); characters without case, and those whose case takes two letters, stay.
char32_t ToLowerCase(char32_t codePoint);
char32_t ToUpperCase(char32_t codePoint);
// The text in lower or upper case; broken bytes stay as they are.
std::string ToLowerCase(std::string_view text);
std::string ToUpperCase(std::string_view text);
// The first character in upper case, the rest unchanged.
std::string ToUpperCaseFirst(std::string_view text);

}  // namespace engine
