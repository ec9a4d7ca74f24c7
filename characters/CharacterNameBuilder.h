#pragma once
#include <string>
#include <vector>

// Builds character names from two item names and the vowel letters of the language.
namespace CharacterNameBuilder {

// The body name through its first vowel, followed by the other name after its second-to-last vowel,
// in lower case: "Lemon" and "Tomato" give "leto". Letters are UTF-8 characters, matched as given
// against the lowered names, so an upper-case letter in the list never matches.
std::string Splice(const std::string& bodyName, const std::string& otherName, const std::vector<std::string>& letters);

}  // namespace CharacterNameBuilder
