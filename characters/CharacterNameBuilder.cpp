/*
 * Joins the head of one name to the tail of another, cutting both at listed letters. Working on
 * whole UTF-8 characters keeps a multi-byte letter from being split at the cut.
 */
#include "characters/CharacterNameBuilder.h"

#include <algorithm>

#include "engine/text/Utf8.h"

namespace {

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
    // the names are lowered, the letters are matched as the language lists them
    const std::vector<std::string> a = engine::Utf8Characters(engine::ToLowerCase(bodyName));
    // Without a listed letter the head stays the entire body name.
    auto headEnd = a.end();
    for (auto it = a.begin(); it != a.end(); ++it) {
        if (IsLetter(*it, letters)) {
            headEnd = it + 1;
            break;
        }
    }

    const std::vector<std::string> b = engine::Utf8Characters(engine::ToLowerCase(otherName));
    std::vector<size_t> vowelPositions;
    for (size_t i = 0; i < b.size(); ++i) {
        if (IsLetter(b[i], letters)) vowelPositions.push_back(i);
    }
    auto tailBegin = b.begin();
    // "tomato" has its vowels at 0-based positions 1, 3 and 5; the second-to-last is 3, so the
    // tail starts at 4 and reads "to". With fewer than two vowels the whole other name is used.
    if (vowelPositions.size() >= 2) tailBegin += static_cast<long>(vowelPositions[vowelPositions.size() - 2] + 1);

    return Join(a.begin(), headEnd) + Join(tailBegin, b.end());
}

}  // namespace CharacterNameBuilder
