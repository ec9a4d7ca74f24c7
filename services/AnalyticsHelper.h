#pragma once
#include <memory>
#include <string>
#include <vector>

#include "characters/BattleCharacterData.h"
#include "characters/InventoryItemData.h"
#include "characters/MergeCharacterData.h"
#include "engine/json/Json.h"

// Game events to the international publisher's analytics, each mirrored to the log in one colour.
class AnalyticsHelper {
public:
    // the context attached to every report; always sent with its defaults
    struct BestCharacter {
        std::string name;
        std::string rarity;
        int power = 0;
        FIELDS(name, rarity, power)
    };
    struct Context {
        std::string league;
        int place = 0;
        int rating = 0;
        int characters = 0;
        int components = 0;
        BestCharacter best_character;
        FIELDS(league, place, rating, characters, components, best_character)
    };
    struct LevelExtra {
        std::string unit_choice;  // "random" or "manual"
        int units = 0;
        int enemy_units = 0;
        int units_lost = 0;
        int units_kiled = 0;
        int ability_used = 0;
        float ability_dmg_dealt = 0.0f;
        float direct_dmg_dealt = 0.0f;
        float ability_dmg_get = 0.0f;
        float direct_dmg_get = 0.0f;
        float player_hp = 0.0f;
        float enemy_hp = 0.0f;
        FIELDS(unit_choice, units, enemy_units, units_lost, units_kiled, ability_used, ability_dmg_dealt,
               direct_dmg_dealt, ability_dmg_get, direct_dmg_get, player_hp, enemy_hp)
    };
    struct CharacterCreateJsonPart {
        std::string type;
        std::string name;
        std::string rarity;
        CharacterCreateJsonPart() = default;
        CharacterCreateJsonPart(std::string t, std::string n, std::string r)
            : type(std::move(t)), name(std::move(n)), rarity(std::move(r)) {}
        FIELDS(type, name, rarity)
    };
    struct CharacterCreateJsonGeneratedPart {
        std::string name;
        std::string rarity;
        int power = 0;
        FIELDS(name, rarity, power)
    };
    struct CharacterCreateJson {
        std::vector<CharacterCreateJsonPart> ingridients;
        CharacterCreateJsonGeneratedPart generated;
        FIELDS(ingridients, generated)
    };
    // what a battle's end reports besides the armies
    struct LevelResult {
        bool random = false;
        int units = 0;
        int enemyUnits = 0;
        int unitsLost = 0;
        int unitsKilled = 0;
        int abilityUsed = 0;
        float abilityDmgDealt = 0.0f;
        float directDmgDealt = 0.0f;
        float abilityDmgGet = 0.0f;
        float directDmgGet = 0.0f;
        float playerHp = 0.0f;
        float enemyHp = 0.0f;
    };
    using Army = std::vector<BattleCharacterData>;
    // the records' values, empty places left out
    static Army ArmyOf(const std::vector<std::shared_ptr<BattleCharacterData>>& records);

    static inline bool isLevelStart = false;
    static inline const std::string consoleLogColor = "#6699AF";
    static constexpr const char* MergeScreenName = "MergeScreen";
    static constexpr const char* OnCreatedCharacterScreen = "OnCreatedCharacterScreen";
    static constexpr const char* MythicUpgradeScreen = "MythicUpgradeScreen";
    static constexpr const char* CharacterChoiceScreenName = "CharacterChoiceScreen";
    static constexpr const char* BattleScreenName = "BattleScreen";

    // nothing to prepare
    static void Init() {}
    // Writes the indented context to the log.
    static void DebugPrint();
    static std::string GenerateContext(bool prettyPrint);

    // One start per battle: a second start before its end is ignored.
    static void Level_Started(const Army& player, const Army& enemy, bool random);
    // An end without a start is not reported.
    static void Level_Completed(const Army& player, const Army& enemy, const LevelResult& result);
    static void Level_Failed(const Army& player, const Army& enemy, const LevelResult& result);
    // addOrder: 0 takes the next item, anything else the next character
    static void Character_Create(const std::vector<const InventoryItemData*>& items,
                                 const std::vector<MergeCharacterData>& characters, const std::vector<int>& addOrder,
                                 const MergeCharacterData& generated);
    static void Component_Unlocked(const InventoryItemData& item);
    // source: 1 battle reward, 2 refill of an empty shelf cell or the item offer
    static void Component_Get(int source, const InventoryItemData& item);
    static void Click(const std::string& screen, const std::string& button);
    static void Rewarded_Offer(const std::string& /*placement*/) {}

    // The rarity names of the army in its order, joined by ",".
    static std::string ArmyTag(const Army& army);
    // The sum of the units' powers, each recomputed from its record.
    static int ArmyPower(const Army& army);
    static std::string LevelExtraJson(const LevelResult& result);

private:
    static void Level_Ended(bool completed, const Army& player, const Army& enemy, const LevelResult& result);
};
