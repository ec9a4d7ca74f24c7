/*
 * Turns the publisher's JSON text into changes on two shared singletons, RemoteConfigData and
 * DataHolder. Waking writes the defaults and starts a routine that waits for the SDK, parses the
 * text into a VantrelGameConfig and hands that struct on to be applied. A text that is no JSON
 * object stops the path before anything is applied, so the defaults stand. Numbers are assigned
 * whether or not the text held them, while JSON texts go through the RemoteAssetWriter helpers.
 */
#include "services/VantrelRemoteConfigHelper.h"

#include "arena/ArenaValuesCheck.h"
#include "characters/ItemType.h"
#include "foundation/DataHolder.h"
#include "platform/Platform.h"
#include "services/RemoteAssetWriter.h"
#include "services/RemoteConfigData.h"

void VantrelRemoteConfigHelper::Awake() {
    if (!sdk) sdk = platform::Vantrel();
    // Comes before the isWork and SDK checks, so the defaults are in place even when no
    // configuration is ever fetched.
    RemoteConfigData::Instance()->SetDefaultValues();
    // This null check is the only one; the routine dereferences sdk without another.
    if (isWork && sdk) StartRoutine(WaitAndApply());
}

engine::Routine VantrelRemoteConfigHelper::WaitAndApply() {
    co_await engine::NextFrame();
    // There is no time limit: while the SDK has no configuration the routine keeps waiting and the
    // defaults stay in use.
    co_await engine::WaitUntil([this] { return sdk->IsGameConfigReady(); });
    VantrelGameConfig config;
    // A failed read must skip Apply entirely, because an unread config would still push its
    // initial numbers, such as 10 and 5 for the two rarity intervals, over the defaults.
    if (ReadMembers(sdk->GameConfigText(), config)) Apply(config);
}

bool VantrelRemoteConfigHelper::ReadMembers(const std::string& text, VantrelGameConfig& config) {
    engine::JsonValue json;
    std::string error = engine::ParseJson(text, json);
    // A text like [1,2] parses without error but has no named members to look up, so it is refused
    // here.
    if (error.empty() && !json.is_object()) error = "not a JSON object";
    if (!error.empty()) {
        engine::Log::Error("publisher game configuration skipped: " + error);
        return false;
    }
    // one mistyped member costs only itself
    config.VisitFields([&json](const char* name, auto& member) {
        const auto found = json.find(name);
        // An absent key is not an error: the member keeps its initial value and nothing is logged.
        if (found == json.end()) return;
        std::string memberError;
        if (!engine::JsonReadValue(*found, member, memberError))
            engine::Log::Error(std::string("publisher game configuration: ") + name + " skipped: " + memberError);
    });
    // True even when every member was absent or skipped, so {} still leads to Apply with the
    // initial values.
    return true;
}

// The pointer leads into config itself, so it must not outlive that struct.
const std::string* VantrelRemoteConfigHelper::ItemStatsText(const VantrelGameConfig& config, ItemType type) {
    switch (type) {
        case ItemType::Shark: return &config.Shark;
        case ItemType::Zebra: return &config.Zebra;
        // The one kind whose name differs from its member's.
        case ItemType::Octopus: return &config.Octo;
        case ItemType::Saw: return &config.Saw;
        case ItemType::Toaster: return &config.Toaster;
        case ItemType::GPU: return &config.GPU;
        case ItemType::Poop: return &config.Poop;
        case ItemType::Cola: return &config.Cola;
        case ItemType::Shears: return &config.Shears;
        case ItemType::Cow: return &config.Cow;
        case ItemType::Eggplant: return &config.Eggplant;
        case ItemType::Hydrant: return &config.Hydrant;
        case ItemType::Hotdog: return &config.Hotdog;
        case ItemType::Nike: return &config.Nike;
        case ItemType::Eagle: return &config.Eagle;
        case ItemType::Dino: return &config.Dino;
        case ItemType::Liberty: return &config.Liberty;
        case ItemType::Nutella: return &config.Nutella;
        default: return nullptr;  // None and Burger have no member
    }
}

void VantrelRemoteConfigHelper::Apply(const VantrelGameConfig& config) {
    using RemoteAssetWriter::Overwrite;
    RemoteConfigData& values = *RemoteConfigData::Instance();
    DataHolder& assets = *DataHolder::Instance();

    Overwrite(config.BattleCoefValues, values.battleCoefValues, "BattleCoefValues");
    Overwrite(config.ArenaValues, values.arenaValues, "ArenaValues");
    // Has to follow the overwrite above, so that the check sees the values just received.
    Raids::CheckArenaValues(values.arenaValues, RemoteConfigData::editorArenaValues);
    // The numbers carry no sign of having been absent: without its key this one becomes 10,
    // whatever the defaults had set.
    values.showRerollRarityEveryCharaterCreated = config.ShowRerollRarityEveryCharaterCreated;
    values.showUpgradeRarityEveryCharaterCreated = config.ShowUpgradeRarityEveryCharaterCreated;
    values.showItemsOfferEveryBattle = config.ItemsOfferShowEveryBattle;
    values.isEnableSound = static_cast<float>(config.IsEnableSound);
    // Any nonzero number switches the flag on, whereas the sound setting above stays a number.
    values.isEnableSnappingInInventory = config.EnableSnappingInInventory != 0;
    values.isEnableMythicUpgrades = config.IsEnableMythicUpgrades != 0;
    Overwrite(config.MinMaxRewardDropItems, values.minMaxPlayerDropCount, "MinMaxRewardDropItems");
    Overwrite(config.CreationChanceCoefTable, assets.mergeCharacterCreationChanceCoefTable, "CreationChanceCoefTable");
    Overwrite(config.NewItemsDropCoef, values.newItemsDropCoef, "NewItemsDropCoef");
    Overwrite(config.RewardDropTable, assets.rewardDropTable, "RewardDropTable");

    Overwrite(config.MinMaxPlayerInLeague, values.minMaxPlayerInLeague, "MinMaxPlayerInLeague");
    RemoteAssetWriter::CopyLeagues(config.LeagueValuesData, assets.leagueValuesData, true, "");

    Overwrite(config.RarityData, assets.rarityData, "RarityData");
    Overwrite(config.RarityWeightTable, assets.rarityWeightTable, "RarityWeightTable");
    Overwrite(config.StartItems, assets.playerStartItems, "StartItems");

    // items of a kind without a member keep their stats
    for (InventoryItemData& item : assets.itemsData.items) {
        // Null only means that the kind has no member; an empty text still goes on to
        // CopyItemStats.
        if (const std::string* text = ItemStatsText(config, item.type)) {
            RemoteAssetWriter::CopyItemStats(*text, item, ItemTypeName(item.type));
        }
    }

    ElementData elements;
    // Parsing goes into a local object, so a text that fails leaves the asset as it was.
    if (RemoteAssetWriter::ParseFresh(config.ElementData, elements, "ElementData")) {
        assets.elementData.elementDamageSettings = std::move(elements.elementDamageSettings);
    }
    MythicLevelsData mythic;
    if (RemoteAssetWriter::ParseFresh(config.MythicLevelsData, mythic, "MythicLevelsData")) {
        // Copied field by field, so only these five values of the asset are replaced.
        assets.mythicLevelsData.defaultNeedXP = mythic.defaultNeedXP;
        assets.mythicLevelsData.maxLevel = mythic.maxLevel;
        assets.mythicLevelsData.coef = mythic.coef;
        assets.mythicLevelsData.oneLevelAdd_Hp = mythic.oneLevelAdd_Hp;
        assets.mythicLevelsData.oneLevelAdd_Damage = mythic.oneLevelAdd_Damage;
    }

    Overwrite(config.PassiveAddDataGeneration, assets.passiveAddDataGeneration, "PassiveAddDataGeneration");
}
