/*
 * Loads the balance files into the asset fields and then checks them. LoadAssets reads the JSON
 * files first, then the nickname text, and runs the checks only if every file was read, since
 * several of them compare one asset with another. Each loader and check returns an empty string
 * for success or a message, and the caller gets the first message in array order. After a failure,
 * the fields already loaded keep their new values.
 */
#include "foundation/DataHolderAssets.h"

#include <algorithm>
#include <set>

#include "characters/ILocalizedTexts.h"
#include "engine/json/Json.h"
#include "engine/text/Format.h"
#include "engine/ui/Sprites.h"

namespace {

using LeagueEnum = LeagueValuesData::LeagueEnum;
using ElementType = ElementData::ElementType;

// Reads one JSON file into an asset; the error names the file.
template <class T>
std::string LoadJson(const std::string& dataDir, const std::string& file, T& asset) {
    std::string error;
    const std::string text = engine::ReadTextFile(dataDir + "/" + file, error);
    if (!error.empty()) return error;  // it names the file
    auto result = engine::FromJson<T>(text);
    if (!result.ok()) return file + ": " + result.error;
    // Reached only after a good parse, so a file that fails leaves its asset as it was.
    asset = std::move(result.value);
    return {};
}

// Builds the field path used in messages: "items", 3 and "type" give items[3].type.
std::string At(const std::string& list, size_t index, const std::string& field) {
    return list + "[" + std::to_string(index) + "]." + field;
}

// An enum read from a file can hold a number that matches no enumerator, so the range is tested on
// the integer. Kinds start at 1, and 0 is refused.
bool IsItemKind(ItemType type) {
    const int value = static_cast<int>(type);
    return value >= 1 && value <= ItemTypeCount;
}

// Elements start at 0, unlike item kinds: 0 and 3 pass, 4 fails.
bool IsElement(ElementType element) {
    const int value = static_cast<int>(element);
    return value >= 0 && value <= 3;
}

// IsLeague searches this list and CheckLeagues walks it, so a league added to the enum must be
// added here too, or rows that use it are refused.
const std::vector<LeagueEnum>& AllLeagues() {
    static const std::vector<LeagueEnum> leagues = {
        LeagueEnum::Bronze1,   LeagueEnum::Bronze2,   LeagueEnum::Bronze3,   LeagueEnum::Silver1,
        LeagueEnum::Silver2,   LeagueEnum::Silver3,   LeagueEnum::Gold1,     LeagueEnum::Gold2,
        LeagueEnum::Gold3,     LeagueEnum::Platinum1, LeagueEnum::Platinum2, LeagueEnum::Platinum3,
        LeagueEnum::Diamond1,  LeagueEnum::Diamond2,  LeagueEnum::Diamond3,  LeagueEnum::Mega1};
    return leagues;
}

bool IsLeague(LeagueEnum league) {
    const auto& all = AllLeagues();
    return std::find(all.begin(), all.end(), league) != all.end();
}

std::string CheckItems(const InventoryItemsData& catalogue) {
    if (catalogue.items.empty()) return "items.json: items: the catalogue is empty";
    std::set<int> identifiers;
    for (size_t i = 0; i < catalogue.items.size(); ++i) {
        const InventoryItemData& item = catalogue.items[i];
        if (!IsItemKind(item.type))
            return "items.json: " + At("items", i, "type") + ": " + std::to_string(static_cast<int>(item.type)) +
                   " is not an item kind";
        if (!IsElement(item.element))
            return "items.json: " + At("items", i, "element") + ": " +
                   std::to_string(static_cast<int>(item.element)) + " is not an element";
        if (item.itemNameCode.empty()) return "items.json: " + At("items", i, "itemNameCode") + ": empty";
        // insert reports false when the number is already in the set, so of two items sharing one,
        // the later is named in the message.
        if (!identifiers.insert(item.uniqueItemIdentificator).second)
            return "items.json: " + At("items", i, "uniqueItemIdentificator") + ": " +
                   std::to_string(item.uniqueItemIdentificator) + " is used twice";
    }
    return {};
}

// Judges only the rows that are present: an empty list of images or damage settings passes, and no
// pair of elements is required to have a row.
std::string CheckElements(const ElementData& elements) {
    for (size_t i = 0; i < elements.elementImages.size(); ++i) {
        const std::string& sprite = elements.elementImages[i].sprite;
        if (!engine::ui::Sprites::HasIcon(sprite))
            return "elements.json: " + At("elementImages", i, "sprite") + ": no icon named '" + sprite + "'";
    }
    for (size_t i = 0; i < elements.elementDamageSettings.size(); ++i) {
        const auto& row = elements.elementDamageSettings[i];
        if (!IsElement(row.attackType))
            return "elements.json: " + At("elementDamageSettings", i, "attackType") + ": not an element";
        if (!IsElement(row.damageType))
            return "elements.json: " + At("elementDamageSettings", i, "damageType") + ": not an element";
    }
    return {};
}

// Looks each kind up in the catalogue, so a kind that is a valid enum value but has no item is
// still refused. A count of 0 is accepted.
std::string CheckStartItems(const StartItemsHolder& start, const InventoryItemsData& catalogue) {
    for (size_t i = 0; i < start.items.size(); ++i) {
        const auto& entry = start.items[i];
        if (!catalogue.GetItemByType(entry.type))
            return "start_items.json: " + At("items", i, "type") + ": " + ItemTypeName(entry.type) +
                   " has no item in the catalogue";
        if (entry.count < 0) return "start_items.json: " + At("items", i, "count") + ": negative";
    }
    return {};
}

std::string CheckRarity(const RarityData& rarity) {
    if (rarity.raritySettings.size() != RarityData::RarityCount)
        return "rarity.json: raritySettings: expected 6 rarities, found " +
               std::to_string(rarity.raritySettings.size());
    // Rows must stand in enum order, so that a row's index equals its rarity: index 2 must hold
    // rarity 2. Together with the size test this also rules out duplicates and gaps.
    for (size_t i = 0; i < rarity.raritySettings.size(); ++i) {
        const auto expected = static_cast<RarityData::RarityEnum>(i);
        if (rarity.raritySettings[i].rarity != expected)
            return "rarity.json: " + At("raritySettings", i, "rarity") + ": expected " +
                   std::to_string(static_cast<int>(i)) + " (" + RarityName(expected) + "), found " +
                   std::to_string(static_cast<int>(rarity.raritySettings[i].rarity));
    }
    return {};
}

// The rarity table decides which rarities need a weight. Further or repeated weight rows are not
// refused.
std::string CheckWeights(const RarityWeightTable& weights, const RarityData& rarity) {
    for (const auto& entry : rarity.raritySettings) {
        const bool found = std::any_of(weights.rarityWeightList.begin(), weights.rarityWeightList.end(),
                                       [&](const auto& row) { return row.rarity == entry.rarity; });
        if (!found) return "rarity_weights.json: rarityWeightList: no row for " + RarityName(entry.rarity);
    }
    return {};
}

std::string CheckMythicLevels(const MythicLevelsData& levels) {
    if (levels.maxLevel < 1) return "mythic_levels.json: maxLevel: at least 1 level is needed";
    return {};
}

// Works in two passes, first over the rows for bad leagues and falling thresholds, then over the
// leagues for missing rows.
std::string CheckLeagues(const LeagueValuesData& leagues) {
    const auto& rows = leagues.leagueSettings;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!IsLeague(rows[i].league))
            return "leagues.json: " + At("leagueSettings", i, "league") + ": " +
                   std::to_string(static_cast<int>(rows[i].league)) + " is not a league";
        // Equal neighbours pass: thresholds 0, 100, 100 are accepted, while 0, 100, 50 fail at
        // index 2. The first row has nothing before it to compare with.
        if (i > 0 && rows[i].needValuesToOpen < rows[i - 1].needValuesToOpen)
            return "leagues.json: " + At("leagueSettings", i, "needValuesToOpen") +
                   ": thresholds must not fall along the ladder";
    }
    // The pass over the rows can't notice a league that is absent, so this one starts from the
    // leagues.
    for (LeagueEnum league : AllLeagues()) {
        if (!leagues.GetCurLeague(league))
            return "leagues.json: leagueSettings: no row for league " + std::to_string(static_cast<int>(league));
    }
    const auto& drop = leagues.minMaxPlayerLeagueDropValue;
    // Equal bounds are refused as well: 5 and 5 fail, 5 and 6 pass.
    if (drop.minCount >= drop.maxCount)
        return "leagues.json: minMaxPlayerLeagueDropValue: minCount must be below maxCount";
    return {};
}

// Three things must hold: each row names a catalogue item and a real league, each item kind has a
// row, and at least one row opens in Bronze1.
std::string CheckDropTable(const RewardDropTable& drops, const InventoryItemsData& catalogue) {
    bool firstLeagueRow = false;
    for (size_t i = 0; i < drops.dropTable.size(); ++i) {
        const auto& row = drops.dropTable[i];
        if (!catalogue.GetItemByType(row.dropItem))
            return "reward_drop_table.json: " + At("dropTable", i, "dropItem") + ": " + ItemTypeName(row.dropItem) +
                   " has no item in the catalogue";
        if (!IsLeague(row.openInLeague))
            return "reward_drop_table.json: " + At("dropTable", i, "openInLeague") + ": " +
                   std::to_string(static_cast<int>(row.openInLeague)) + " is not a league";
        // Once true it stays true, so a single Bronze1 row anywhere in the table is enough.
        firstLeagueRow = firstLeagueRow || row.openInLeague == LeagueEnum::Bronze1;
    }
    // Covers the same range, 1 to ItemTypeCount, that IsItemKind accepts, so a new item kind also
    // needs a drop row before the assets load.
    for (int kind = 1; kind <= ItemTypeCount; ++kind) {
        if (!drops.GetRow(static_cast<ItemType>(kind)))
            return "reward_drop_table.json: dropTable: no row for " + ItemTypeName(static_cast<ItemType>(kind));
    }
    if (!firstLeagueRow) return "reward_drop_table.json: dropTable: no row opens in the first league";
    return {};
}

std::string CheckNameGeneration(const LocalizationNameGenerationData& names) {
    // English is the one language that must be there; entries for others are not checked.
    if (!names.languageVowelsLetters.count(ILocalizedTexts::EnglishLanguage))
        return "name_generation.json: languageVowelsLetters: no entry for English (10)";
    return {};
}

std::string CheckNicknames(const std::string& text) {
    // Judged by the lines that ReadLines finds, not by the length of the text.
    if (engine::ReadLines(text).empty()) return "nicknames.txt: no nickname";
    return {};
}

std::string CheckFlags(const FlagImagesData& flags) {
    if (flags.flags.empty()) return "flags.json: flags: no flag";
    for (size_t i = 0; i < flags.flags.size(); ++i) {
        if (flags.flags[i].stripes.empty()) return "flags.json: " + At("flags", i, "stripes") + ": no stripe";
    }
    return {};
}

std::string CheckPassiveRanges(const PassiveAddDataGeneration& generation) {
    // Check leaves out the file name, so it is put in front of a message here. An empty result
    // must stay empty, because any text counts as a failure.
    const std::string error = generation.Check();
    return error.empty() ? error : "passive_add_data_generation.json: " + error;
}

std::string CheckTutorialParts(const TutorialPartLists& lists) {
    const std::string error = lists.Check();
    return error.empty() ? error : "tutorial_parts.json: " + error;
}

}  // namespace

std::string DataHolderAssets::LoadAssets(const std::string& dataDir) {
    // A braced list evaluates its calls from first to last and runs them all, so a bad file
    // doesn't keep the later ones from loading. Only the report stops at the first error.
    const std::string loadErrors[] = {
        LoadJson(dataDir, "items.json", itemsData),
        LoadJson(dataDir, "elements.json", elementData),
        LoadJson(dataDir, "start_items.json", playerStartItems),
        LoadJson(dataDir, "rarity.json", rarityData),
        LoadJson(dataDir, "rarity_weights.json", rarityWeightTable),
        LoadJson(dataDir, "merge_chance_coefs.json", mergeCharacterCreationChanceCoefTable),
        LoadJson(dataDir, "mythic_levels.json", mythicLevelsData),
        LoadJson(dataDir, "leagues.json", leagueValuesData),
        LoadJson(dataDir, "reward_drop_table.json", rewardDropTable),
        LoadJson(dataDir, "name_generation.json", localizationNameGenerationData),
        LoadJson(dataDir, "flags.json", flagImages),
        LoadJson(dataDir, "passive_add_data_generation.json", passiveAddDataGeneration),
        LoadJson(dataDir, "tutorial_parts.json", tutorialParts),
    };
    for (const std::string& error : loadErrors) {
        if (!error.empty()) return error;
    }
    std::string nicknamesError;
    // Plain text, so it doesn't go through LoadJson. Here the field is assigned before the error
    // is tested.
    nickNamesAsset = engine::ReadTextFile(dataDir + "/nicknames.txt", nicknamesError);
    if (!nicknamesError.empty()) return nicknamesError;

    // The order decides which fault is reported: the catalogue comes before the start items and
    // the drop table that look things up in it, and the rarities before their weights. A broken
    // catalogue is thus named itself, not through the rows that depend on it.
    const std::string checkErrors[] = {
        CheckItems(itemsData),
        CheckElements(elementData),
        CheckStartItems(playerStartItems, itemsData),
        CheckRarity(rarityData),
        CheckWeights(rarityWeightTable, rarityData),
        CheckMythicLevels(mythicLevelsData),
        CheckLeagues(leagueValuesData),
        CheckDropTable(rewardDropTable, itemsData),
        CheckNameGeneration(localizationNameGenerationData),
        CheckNicknames(nickNamesAsset),
        CheckFlags(flagImages),
        CheckPassiveRanges(passiveAddDataGeneration),
        CheckTutorialParts(tutorialParts),
    };
    for (const std::string& error : checkErrors) {
        if (!error.empty()) return error;
    }
    return {};
}
