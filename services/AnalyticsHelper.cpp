/*
 * Turns battle, character and item data into text, sends it to the SDK when there is one, and
 * writes the same values to the log in either case. Level_Started and Level_Ended share the static
 * flag isLevelStart: the first sets it and the second clears it, so reported starts and ends
 * alternate. Level_Completed and Level_Failed both pass through Level_Ended. Apart from clicks,
 * the events carry the context made by GenerateContext.
 */
#include "services/AnalyticsHelper.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "foundation/SaveLoadSystem.h"
#include "platform/Platform.h"

namespace {

// Used for both the start event's argument and the end report's unit_choice, so the two reports
// use the same words.
const char* ChoiceText(bool random) { return random ? "random" : "manual"; }

// A character without its three items has no stats to report.
int PowerOf(const MergeCharacterData& character) {
    // The check has to come before Init, which is then given only characters with all three items.
    // The power is worked out in a temporary battle record, so a value already stored in the
    // caller's record is not used.
    if (!character.mainType || !character.weaponType || !character.textureType) return 0;
    BattleCharacterData battle;
    battle.Init(character);
    return battle.power;
}

}  // namespace

std::string AnalyticsHelper::GenerateContext(bool prettyPrint) {
    const std::string compact = engine::ToJson(Context{});
    if (!prettyPrint) return compact;
    // The indented form is made by reading the compact text back and writing it with an indent of
    // 4, so both forms carry the same data.
    engine::JsonValue parsed;
    engine::ParseJson(compact, parsed);
    return parsed.dump(4);
}

AnalyticsHelper::Army AnalyticsHelper::ArmyOf(const std::vector<std::shared_ptr<BattleCharacterData>>& records) {
    Army army;
    // The records are copied, so a later change to a shared record does not reach the army. Three
    // records with one null give an army of two.
    for (const auto& record : records)
        if (record) army.push_back(*record);
    return army;
}

// Written at error level, while the event mirrors below use the info level.
void AnalyticsHelper::DebugPrint() { engine::Log::Error(GenerateContext(true)); }

std::string AnalyticsHelper::ArmyTag(const Army& army) {
    std::string tag;
    for (const BattleCharacterData& unit : army) {
        // The comma goes in front of every name but the first, so no trailing comma needs
        // removing. An empty army gives an empty tag.
        if (!tag.empty()) tag += ",";
        tag += RarityName(unit.rarity.rarity);
    }
    return tag;
}

int AnalyticsHelper::ArmyPower(const Army& army) {
    int power = 0;
    // A unit lacking one of its items counts as 0: powers of 120 and 80 plus one such unit give
    // 200.
    for (const BattleCharacterData& unit : army) power += PowerOf(unit);
    return power;
}

std::string AnalyticsHelper::LevelExtraJson(const LevelResult& r) {
    // Holds only the battle's figures. The army tag and both powers travel as separate arguments
    // of the SDK call.
    LevelExtra extra;
    extra.unit_choice = ChoiceText(r.random);
    extra.units = r.units;
    extra.enemy_units = r.enemyUnits;
    extra.units_lost = r.unitsLost;
    extra.units_kiled = r.unitsKilled;
    extra.ability_used = r.abilityUsed;
    extra.ability_dmg_dealt = r.abilityDmgDealt;
    extra.direct_dmg_dealt = r.directDmgDealt;
    extra.ability_dmg_get = r.abilityDmgGet;
    extra.direct_dmg_get = r.directDmgGet;
    extra.player_hp = r.playerHp;
    extra.enemy_hp = r.enemyHp;
    return engine::ToJson(extra);
}

void AnalyticsHelper::Level_Started(const Army& player, const Army& enemy, bool random) {
    if (isLevelStart) return;
    const std::string tag = ArmyTag(player);
    const int score = ArmyPower(player);
    const int enemyPower = ArmyPower(enemy);
    // Built once, so the SDK and the log receive the same text.
    const std::string context = GenerateContext(false);
    if (platform::VantrelSdk* sdk = platform::Vantrel())
        sdk->TrackLevelStarted(tag, 0, score, ChoiceText(random), enemyPower, context);
    engine::Log::Info(engine::Format("<color={0}>Level_Started: {1}\t{2}\t{3}\t{4}\t{5}\t{6}</color>", consoleLogColor,
                                     tag, 0, score, ChoiceText(random), enemyPower, context));
    // Set even when there is no SDK, so that the matching end still passes its check and reaches
    // the log.
    isLevelStart = true;
}

void AnalyticsHelper::Level_Completed(const Army& player, const Army& enemy, const LevelResult& result) {
    Level_Ended(true, player, enemy, result);
}

void AnalyticsHelper::Level_Failed(const Army& player, const Army& enemy, const LevelResult& result) {
    Level_Ended(false, player, enemy, result);
}

// The common path of both outcomes: only the SDK method and the log's wording depend on completed.
void AnalyticsHelper::Level_Ended(bool completed, const Army& player, const Army& enemy, const LevelResult& result) {
    if (!isLevelStart) return;
    const std::string tag = ArmyTag(player);
    const int score = ArmyPower(player);
    const int enemyPower = ArmyPower(enemy);
    const std::string extra = LevelExtraJson(result);
    const std::string context = GenerateContext(false);
    if (platform::VantrelSdk* sdk = platform::Vantrel()) {
        if (completed)
            sdk->TrackLevelCompleted(tag, 0, score, extra, enemyPower, context);
        else
            sdk->TrackLevelFailed(tag, 0, score, extra, enemyPower, context);
    }
    const char* format = completed ? "<color={0}>Level_Completed: {1}\t{2}\t{3}\t{4}\t{5}\t{6}</color>"
                                   : "<color={0}>Level_Failed: {1}\t{2}\t{3}\t{4}\t{5}\t{6}</color>";
    engine::Log::Info(engine::Format(format, consoleLogColor, tag, 0, score, extra, enemyPower, context));
    // Cleared last, which lets the next battle start. If Level_Failed follows Level_Completed for
    // the same battle, the check at the top drops it.
    isLevelStart = false;
}

void AnalyticsHelper::Character_Create(const std::vector<const InventoryItemData*>& items,
                                       const std::vector<MergeCharacterData>& characters,
                                       const std::vector<int>& addOrder, const MergeCharacterData& generated) {
    // The count is only read here; raising it is left to other code. It is reported as 0 while the
    // save is not ready.
    const int count = SLS::Ready() ? SLS::Data().ValuesData.charactersCreateCount.Value() : 0;
    CharacterCreateJson json;
    // Two separate cursors walk the lists, and addOrder decides which one moves. Items A and B,
    // character C and the order 0, 1, 0 are listed as A, C, B.
    std::size_t nextItem = 0;
    std::size_t nextCharacter = 0;
    for (int entry : addOrder) {
        if (entry == 0) {
            // an order longer than what went in lists only what is there
            if (nextItem >= items.size() || !items[nextItem]) continue;
            // A component is listed with an empty rarity; only characters report one.
            json.ingridients.emplace_back("component", items[nextItem++]->itemName(), "");
        } else {
            // An entry asking for a character beyond the end of the list is skipped, and later
            // entries are still handled.
            if (nextCharacter >= characters.size()) continue;
            const MergeCharacterData& character = characters[nextCharacter++];
            json.ingridients.emplace_back("character", character.characterName, RarityName(character.rarity.rarity));
        }
    }
    json.generated = {generated.characterName, RarityName(generated.rarity.rarity), PowerOf(generated)};
    const std::string text = engine::ToJson(json);
    const std::string context = GenerateContext(false);
    if (platform::VantrelSdk* sdk = platform::Vantrel()) sdk->TrackCustomEvent("character_create", count, text, context);
    engine::Log::Info(engine::Format("<color={0}>Character_Create: {1}\t{2}\t{3}</color>", consoleLogColor, count, text, context));
}

void AnalyticsHelper::Component_Unlocked(const InventoryItemData& item) {
    const std::string name = item.itemName();
    const std::string context = GenerateContext(false);
    if (platform::VantrelSdk* sdk = platform::Vantrel()) sdk->TrackCustomEvent("component_unlocked", name, context);
    engine::Log::Info("<color=" + consoleLogColor + ">Component_Unlocked: " + name + "\t" + context + "</color>");
}

void AnalyticsHelper::Component_Get(int source, const InventoryItemData& item) {
    const std::string name = item.itemName();
    const std::string context = GenerateContext(false);
    if (platform::VantrelSdk* sdk = platform::Vantrel()) sdk->TrackCustomEvent("component_get", source, name, context);
    engine::Log::Info(engine::Format("<color={0}>Component_Get: {1}\t{2}\t{3}</color>", consoleLogColor, source, name, context));
}

void AnalyticsHelper::Click(const std::string& screen, const std::string& button) {
    // A click is sent without the context that accompanies the other events.
    if (platform::VantrelSdk* sdk = platform::Vantrel()) sdk->TrackClick(screen, button);
    engine::Log::Info("<color=" + consoleLogColor + ">Click: " + screen + "\t" + button + "</color>");
}
