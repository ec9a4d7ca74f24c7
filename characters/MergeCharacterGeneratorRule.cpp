/*
 * Makes characters by drawing three items and a rarity, either from the barrel's contents or
 * freely from the catalogue. For a merge, GetDropChance counts tickets per rarity, weights them to
 * a total of 100, raises the chances by the barrel's rarity sum and then by the passive boost. It
 * remembers the table with the inputs it was made for, and GetRarity rolls that same table if the
 * inputs still match. The name is spliced last, from the items drawn.
 */
#include "characters/MergeCharacterGeneratorRule.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "characters/CharacterNameBuilder.h"
#include "characters/ILocalizedTexts.h"
#include "characters/IPassiveBoostSource.h"
#include "engine/log/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/random/Random.h"
#include "foundation/DataHolder.h"

namespace {

using RarityEnum = RarityData::RarityEnum;

int Value(RarityEnum rarity) { return static_cast<int>(rarity); }

// Gives the shortest text that reads back as the same float. to_chars writes no terminator, so the
// string is built up to the returned pointer.
std::string FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// the colour as six hexadecimal digits, as rich-text tags take it
std::string HexRgb(const engine::Color& color) {
    // Clamping keeps a channel within 0 to 255, thus two digits: 1.0 becomes FF. Six digits and
    // the terminator fit the buffer.
    auto channel = [](float c) { return engine::RoundToInt(engine::Clamp01(c) * 255.0f); };
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
    return buffer;
}

// The best rarity among the characters, or Common when there are none; items have no say.
RarityEnum TopRarity(const std::vector<const MergeCharacterData*>& characters) {
    RarityEnum top = RarityEnum::Common;
    for (const MergeCharacterData* character : characters) top = std::max(top, character->rarity.rarity);
    return top;
}

}  // namespace

const DataHolderAssets& MergeCharacterGeneratorRule::Assets() const {
    // A set assets pointer takes precedence; without one the DataHolder instance must exist.
    return assets ? *assets : *DataHolder::Instance();
}

MergeCharacterData MergeCharacterGeneratorRule::GenerateCharacter(
    const std::vector<const InventoryItemData*>& selectedItems,
    const std::vector<const MergeCharacterData*>& selectedCharacters) {
    // A copy, so drawing does not change the caller's selection. A character adds its three items:
    // two items and one character make a pool of five.
    std::vector<const InventoryItemData*> pool = selectedItems;
    for (const MergeCharacterData* character : selectedCharacters) {
        pool.push_back(character->mainType);
        pool.push_back(character->weaponType);
        pool.push_back(character->textureType);
    }
    auto takeOne = [&pool]() {
        const InventoryItemData* item = engine::Random::Pick(pool);
        // The same item can be in the pool several times as equal pointers. Erasing one of them
        // leaves the other copies available for the next draw.
        const auto found = std::find(pool.begin(), pool.end(), item);
        if (found != pool.end()) pool.erase(found);
        return item;
    };
    const InventoryItemData* body = takeOne();
    const InventoryItemData* weapon = takeOne();
    // The last draw needs no removal, as the pool is not used again.
    const InventoryItemData* texture = engine::Random::Pick(pool);

    const RarityColorValue rarity = GetRarity(selectedItems, selectedCharacters);
    const MythicalAddData mythical{GetElementValue(rarity.rarity), 0.0f};
    MergeCharacterData record;
    record.Init("", body, weapon, texture, rarity, mythical, AddStatsData{});
    // The name comes last because GetName reads the items from the record.
    record.characterName = GetName(record, Assets().localizationNameGenerationData);
    return record;
}

MergeCharacterData MergeCharacterGeneratorRule::GenerateCharacter() {
    const DataHolderAssets& data = Assets();
    const std::vector<const InventoryItemData*> catalogue = data.itemsData.AllItems();
    const InventoryItemData* body = engine::Random::Pick(catalogue);
    const InventoryItemData* weapon = engine::Random::Pick(catalogue);
    const InventoryItemData* texture = engine::Random::Pick(catalogue);
    // Drawn straight from the rarity settings, so neither the weights nor the remembered chance
    // table play a part.
    const RarityColorValue rarity = engine::Random::Pick(data.rarityData.raritySettings);
    const MythicalAddData mythical{GetElementValue(rarity.rarity), 0.0f};
    MergeCharacterData record;
    record.Init("", body, weapon, texture, rarity, mythical, AddStatsData{});
    record.characterName = GetName(record, data.localizationNameGenerationData);
    return record;
}

ChanceStruct MergeCharacterGeneratorRule::GetDropChance(
    const std::vector<const InventoryItemData*>& selectedItems,
    const std::vector<const MergeCharacterData*>& selectedCharacters) {
    const DataHolderAssets& data = Assets();
    const std::vector<RarityColorValue> tickets = CalculateAllData(data.rarityData, selectedCharacters);
    ChanceStruct chance = TransformAllDataToChanceData(data.rarityData, tickets);
    // Weighting has to come before the coefficient step, which gives the top rarity the remainder
    // to 100 and so expects percentages rather than ticket counts.
    CalculateChanceWeight(chance, data.rarityWeightTable);
    CalculateAddedCharacterChanceCoef(chance, data.mergeCharacterCreationChanceCoefTable, selectedItems,
                                      selectedCharacters);
    CalculatePassiveBuff(chance, PassiveBoosts().GetAddRarityChance());
    lastChance = chance;
    // Stored beside the table so that GetRarity can tell whether the barrel has changed since.
    lastChanceInputs = InputsOf(selectedItems, selectedCharacters);
    isGeneratedChance = true;
    return chance;
}

MergeCharacterGeneratorRule::ChanceInputs MergeCharacterGeneratorRule::InputsOf(
    const std::vector<const InventoryItemData*>& items, const std::vector<const MergeCharacterData*>& characters) {
    ChanceInputs inputs{items, {}};
    // Holds the characters' items and rarities instead of pointers to the characters, so the
    // comparison does not depend on those records still existing.
    for (const MergeCharacterData* c : characters)
        if (c) inputs.characters.push_back({c->mainType, c->weaponType, c->textureType, c->rarity.rarity});
    return inputs;
}

MergeCharacterGeneratorRule::RarityColorValue MergeCharacterGeneratorRule::GetRarity(
    const std::vector<const InventoryItemData*>& selectedItems,
    const std::vector<const MergeCharacterData*>& selectedCharacters) {
    ChanceStruct chance;
    // the table shown is the one rolled, but only for the contents it was shown for
    if (isGeneratedChance && lastChanceInputs == InputsOf(selectedItems, selectedCharacters)) {
        chance = lastChance;
        // The remembered table serves one roll; the next one computes it afresh unless
        // GetDropChance has run in between.
        isGeneratedChance = false;
    } else {
        chance = GetDropChance(selectedItems, selectedCharacters);
    }

    const RarityData& rarityData = Assets().rarityData;
    std::vector<RarityColorValue> tickets;
    std::string chancesLine;
    for (size_t i = 0; i < chance.rarityDropChance.size(); ++i) {
        const float v = chance.rarityDropChance[i].second;
        // The index serves both lists, so the chance table and the rarity settings must be in the
        // same order.
        const RarityColorValue* entry = rarityData.AtPosition(static_cast<int>(i));
        if (!entry) continue;
        chancesLine += "<color=#" + HexRgb(entry->color) + ">" + RarityName(entry->rarity) + " - " + FloatText(v) +
                       ";</color>   ";
        if (v <= 0.0f) continue;
        // Rounding up gives even a chance of 0.2 one ticket. The total may pass 100: 66.7 and 33.3
        // become 67 and 34 tickets, 101 together.
        const int count = static_cast<int>(std::ceil(v));
        tickets.insert(tickets.end(), static_cast<size_t>(count), *entry);
    }
    engine::ShuffleRandom::Shuffle(tickets);
    engine::Log::Info(chancesLine);
    const RarityColorValue drawn = engine::Random::Pick(tickets);
    engine::Log::Info("<color=#" + HexRgb(drawn.color) + ">" + RarityName(drawn.rarity) + "</color>");
    return drawn;
}

// Builds the raw odds as repeated entries, counted upwards from the best rarity among the
// characters.
std::vector<MergeCharacterGeneratorRule::RarityColorValue> MergeCharacterGeneratorRule::CalculateAllData(
    const RarityData& rarityData, const std::vector<const MergeCharacterData*>& characters) {
    const RarityEnum top = TopRarity(characters);
    const RarityEnum last = rarityData.LastRarity();
    std::vector<RarityColorValue> tickets;
    auto add = [&](int above, int times) {
        const int value = Value(top) + above;
        // Steps beyond the last rarity are dropped and their tickets are not given to another
        // rarity. Two characters already at the last rarity leave just its three tickets.
        if (value > Value(last)) return;  // "if allowed"
        for (int i = 0; i < times; ++i) tickets.push_back(rarityData.GetRarity(static_cast<RarityEnum>(value)));
    };
    switch (characters.size()) {
        case 0:
            // With no characters top is Common, so Common and the next rarity get one ticket each.
            tickets.push_back(rarityData.GetRarity(top));
            tickets.push_back(rarityData.GetRarity(static_cast<RarityEnum>(Value(top) + 1)));
            break;
        case 1:
            add(0, 2);
            add(1, 1);
            break;
        case 2:
            add(0, 3);
            add(1, 2);
            add(2, 1);
            break;
        case 3:
            add(0, 2);
            add(1, 2);
            add(2, 1);
            break;
        // More than three characters give no tickets. The table stays zero until
        // CalculateAddedCharacterChanceCoef gives the top rarity the full 100.
        default:
            break;
    }
    // The case without characters adds the next rarity without the check in add, so anything
    // ranked above the last rarity is removed here.
    tickets.erase(std::remove_if(tickets.begin(), tickets.end(),
                                 [last](const RarityColorValue& t) { return Value(t.rarity) > Value(last); }),
                  tickets.end());
    return tickets;
}

ChanceStruct MergeCharacterGeneratorRule::TransformAllDataToChanceData(const RarityData& rarityData,
                                                                     const std::vector<RarityColorValue>& tickets) {
    ChanceStruct chance;
    // Rarities without tickets are set too, with 0, so the table covers all the settings.
    for (const RarityColorValue& entry : rarityData.raritySettings) {
        const auto count = std::count_if(tickets.begin(), tickets.end(),
                                         [&](const RarityColorValue& t) { return t.rarity == entry.rarity; });
        chance.Set(entry.rarity, static_cast<float>(count));
    }
    return chance;
}

// Multiplies ticket counts by weights and scales the result to a total of 100. Counts 2 and 1 with
// weights 1 and 0.5 give 2 and 0.5; the factor is 40, so the chances are 80 and 20.
void MergeCharacterGeneratorRule::CalculateChanceWeight(ChanceStruct& chance, const RarityWeightTable& weights) {
    float sum = 0.0f;
    for (auto& [rarity, value] : chance.rarityDropChance) {
        value = value * weights.GetWeight(rarity);
        sum += value;
    }
    // an empty table (no tickets) stays all zero
    if (sum <= 0.0f) return;
    for (auto& entry : chance.rarityDropChance) entry.second = (100.0f / sum) * entry.second;
}

// Scores the barrel for the coefficient table. An item counts as a Common character, a rarity of
// value v is worth v + 1, and one entry of the top rarity is left out. Two characters of values 2
// and 1 without items score 2, since the first is the one left out.
int MergeCharacterGeneratorRule::RaritySum(const std::vector<const InventoryItemData*>& items,
                                           const std::vector<const MergeCharacterData*>& characters) {
    int counts[RarityData::RarityCount] = {};
    counts[Value(RarityEnum::Common)] += static_cast<int>(items.size());
    for (const MergeCharacterData* character : characters) {
        const int value = Value(character->rarity.rarity);
        if (value >= 0 && value < RarityData::RarityCount) ++counts[value];
    }
    counts[Value(TopRarity(characters))] -= 1;
    int sum = 0;
    for (int value = 0; value < RarityData::RarityCount; ++value) {
        // An empty barrel leaves Common's count at -1, which must not lower the sum.
        if (counts[value] > 0) sum += counts[value] * (value + 1);
    }
    return sum;
}

void MergeCharacterGeneratorRule::CalculateAddedCharacterChanceCoef(
    ChanceStruct& chance, const MergeCharacterCreationChanceCoefTable& coefTable,
    const std::vector<const InventoryItemData*>& items, const std::vector<const MergeCharacterData*>& characters) {
    // This is the best rarity among the characters put in, not the highest in the settings.
    const RarityEnum top = TopRarity(characters);
    const int raritySum = RaritySum(items, characters);
    const float coef = coefTable.GetCoef(raritySum);
    float others = 0.0f;
    for (auto& [rarity, value] : chance.rarityDropChance) {
        if (rarity == top) continue;
        // The rise is relative: with a coefficient of 50, a chance of 20 becomes 30, and a top
        // rarity that had 80 ends at 70.
        value = value + value * coef / 100.0f;
        others += value;
    }
    // the top rarity takes what is left, below 0 when the others exceed 100
    chance.Set(top, 100.0f - others);
    engine::Log::Info("<color=green>Calculated add coef: " + FloatText(coef) +
                      ", sum add rarity: " + std::to_string(raritySum) + "</color>");
}

// Raises the chances by a percentage and takes the excess from the first positive entry. With 70
// and 30 and a boost of 10, they become 77 and 33, total 110; the first drops to 67 and the sum is
// 100 again.
void MergeCharacterGeneratorRule::CalculatePassiveBuff(ChanceStruct& chance, float addRarityChance) {
    float total = 0.0f;
    for (auto& entry : chance.rarityDropChance) {
        entry.second = entry.second + entry.second * addRarityChance / 100.0f;
        total += entry.second;
    }
    for (auto& entry : chance.rarityDropChance) {
        if (entry.second > 0.0f) {
            // When the excess is larger than this entry, it stops at 0 and the rest is not taken
            // from later entries.
            entry.second = std::max(entry.second - total + 100.0f, 0.0f);
            break;
        }
    }
    // Entries after the adjusted one can still exceed 100 through the boost, so they are capped.
    for (auto& entry : chance.rarityDropChance) entry.second = std::min(entry.second, 100.0f);
}

ElementData::ElementType MergeCharacterGeneratorRule::GetElementValue(RarityEnum rarity) {
    if (rarity != RarityEnum::Mystical) return ElementData::ElementType::None;
    // None is not in the list, so a Mystical character gets a real element.
    static const std::vector<ElementData::ElementType> elements = {
        ElementData::ElementType::Rock, ElementData::ElementType::Shears, ElementData::ElementType::Paper};
    return engine::Random::Pick(elements);
}

// Joins the body item's name with that of the weapon or the texture, chosen at random. The result
// is stored as plain text in the language of the moment, so a later language change does not
// rename the character.
std::string MergeCharacterGeneratorRule::GetName(const MergeCharacterData& record,
                                                 const LocalizationNameGenerationData& names) {
    const std::vector<std::string> letters = names.GetCurLetters(LocalizedTexts().CurrentLanguage());
    // A missing item contributes an empty text.
    const std::string bodyName = record.mainType ? record.mainType->itemName() : std::string();
    const InventoryItemData* other = engine::Random::value() > 0.5f ? record.weaponType : record.textureType;
    const std::string otherName = other ? other->itemName() : std::string();
    return CharacterNameBuilder::Splice(bodyName, otherName, letters);
}
