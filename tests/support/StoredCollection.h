#pragma once

namespace testsupport {

// Four owned characters, as stored: a Legendary dinosaur, an Epic ranged eagle, a Rare cow and a
// Common shark.
inline const char* const kFourCharacters = R"({"characters":[
 {"characterName":"Rex","characterRarity":4,"characterMainDataIdentificator":116,"characterWeaponDataIdentificator":117,"characterTextureDataIdentificator":116},
 {"characterName":"Sky","characterRarity":3,"characterMainDataIdentificator":115,"characterWeaponDataIdentificator":115,"characterTextureDataIdentificator":102},
 {"characterName":"Moo","characterRarity":2,"characterMainDataIdentificator":110,"characterWeaponDataIdentificator":109,"characterTextureDataIdentificator":110},
 {"characterName":"Fin","characterRarity":0,"characterMainDataIdentificator":101,"characterWeaponDataIdentificator":104,"characterTextureDataIdentificator":101}]})";

}  // namespace testsupport
