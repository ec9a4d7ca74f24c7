#include "characters/CharacterNameBuilder.h"

#include <algorithm>

namespace {

// UTF-8 text split into its characters, each kept as its own bytes.
std::vector<std::string> SplitCharacters(const std::string& text) {
    std::vector<std::string> characters;
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        size_t length = 1;
        if (lead >= 0xF0) length = 4;
        else if (lead >= 0xE0) length = 3;
        else if (lead >= 0xC0) length = 2;
        length = std::min(length, text.size() - i);
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

std::string ToLower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

bool IsLetter(const std::string& character, const std::vector<std::string>& letters) {
    return std::find(letters.begin(), letters.end(), character) != letters.end();
}

std::string Join(std::vector<std::string>::const_iterator begin, std::vector<std::string>::const_iterator end) {
    std::string text;
    for (auto it = begin; it != end; ++it) text += *it;
    return text;
}

}  // namespace

namespace CharacterNameBuilder {

std::string Splice(const std::string& bodyName, const std::string& otherName, const std::vector<std::string>& letters) {
    std::vector<std::string> lowerLetters;
    for (const std::string& letter : letters) lowerLetters.push_back(ToLower(letter));

    const std::vector<std::string> a = SplitCharacters(ToLower(bodyName));
    auto headEnd = a.end();
    for (auto it = a.begin(); it != a.end(); ++it) {
        if (IsLetter(*it, lowerLetters)) {
            headEnd = it + 1;
            break;
        }
    }

    const std::vector<std::string> b = SplitCharacters(ToLower(otherName));
    std::vector<size_t> vowelPositions;
    for (size_t i = 0; i < b.size(); ++i) {
        if (IsLetter(b[i], lowerLetters)) vowelPositions.push_back(i);
    }
    auto tailBegin = b.begin();
    if (vowelPositions.size() >= 2) tailBegin += static_cast<long>(vowelPositions[vowelPositions.size() - 2] + 1);

    return ToLower(Join(a.begin(), headEnd) + Join(tailBegin, b.end()));
}

}  // namespace CharacterNameBuilder
