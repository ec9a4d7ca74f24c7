/*
 * Creates characters inside a small engine scene and checks what reaches the saved character list.
 * The fixture places a save system, a rule and a generator on engine objects, and the rule and
 * generator share one set of assets, so a test can alter an asset and see the effect on saving.
 * Saved records are read back through SLS::Data(). Splitting of nickname text is checked without a
 * scene.
 */
#include <gtest/gtest.h>

#include "CharacterTestAssets.h"
#include "FakeTexts.h"
#include "characters/CharacterGenerator.h"
#include "characters/MergeCharacterGeneratorRule.h"
#include "characters/NameAndFlagGenerator.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "foundation/SaveLoadSystem.h"
#include "support/EngineFixture.h"
#include "support/MemoryPrefs.h"

namespace {

using namespace CharacterTestAssets;

class CharacterGeneratorScene : public testsupport::EngineTest {
protected:
    testsupport::MemoryPrefs store;
    // Registers itself as the localized texts when constructed and clears them when destroyed, so
    // it must outlive any name building in a test.
    FakeTexts texts;
    DataHolderAssets assets = Assets();
    CharacterGenerator* generator = nullptr;
    MergeCharacterGeneratorRule* rule = nullptr;

    void SetUp() override {
        engine::GameObject::Create("SaveLoadSystem")->AddComponent<SaveLoadSystem>();
        // Tests read size() and back(), so no character from earlier data may remain in the list.
        SLS::Data().CharactersData.characters.clear();
        engine::GameObject* object = engine::GameObject::Create("CharacterGenerator");
        // Added to the same object before the generator. The fixture never assigns
        // characterGeneratorRule, and the first test requires the generator to have found this
        // rule.
        rule = object->AddComponent<MergeCharacterGeneratorRule>();
        rule->assets = &assets;
        generator = object->AddComponent<CharacterGenerator>();
        generator->assets = &assets;
        assets.mythicLevelsData.defaultNeedXP = 100.0f;
    }
};

TEST_F(CharacterGeneratorScene, FindsItsRuleAndSavesEachNewCharacter) {
    ASSERT_EQ(generator->characterGeneratorRule, rule);
    const std::vector<const InventoryItemData*> items = {&assets.itemsData.items[0], &assets.itemsData.items[1],
                                                         &assets.itemsData.items[2]};
    engine::Random::InitState(4);
    const ChanceStruct shown = generator->GetChance(items, {});
    // Three items without characters can only give Common or Uncommon, so these two chances make
    // up the whole 100.
    EXPECT_FLOAT_EQ(shown.Get(RarityEnum::Common) + shown.Get(RarityEnum::Uncommon), 100.0f);
    const MergeCharacterData made = generator->GenerateCharacter(items, {});

    const CharactersData& saved = SLS::Data().CharactersData;
    ASSERT_EQ(saved.characters.size(), 1u);
    EXPECT_EQ(saved.characters[0].characterName, made.characterName);
    EXPECT_EQ(saved.characters[0].characterRarity, static_cast<int>(made.rarity.rarity));
    EXPECT_TRUE(store.HasKey("CharactersData"));
}

TEST_F(CharacterGeneratorScene, NewCharacterSavedWithStartingExperienceAndNoAddedStats) {
    MergeCharacterData uncommon = Character(assets, RarityEnum::Uncommon);
    uncommon.addStatsData.hp = 50.0f;
    generator->SaveCharacter(uncommon);
    const CharacterSaveData& saved = SLS::Data().CharactersData.characters.back();
    EXPECT_EQ(saved.characterRarity, 1);
    EXPECT_FLOAT_EQ(saved.mythicalAddData.xp, 150.0f);
    EXPECT_EQ(saved.addStatsData, AddStatsData{});
    // Character() uses items 0, 1 and 2 by default, whose ids are 1, 2 and 3.
    EXPECT_EQ(saved.characterMainDataIdentificator, 1);
    EXPECT_EQ(saved.characterWeaponDataIdentificator, 2);
    EXPECT_EQ(saved.characterTextureDataIdentificator, 3);
}

TEST_F(CharacterGeneratorScene, RarityWhoseColourChangedStillSavesItsPosition) {
    MergeCharacterData epic = Character(assets, RarityEnum::Epic);
    // Epic had red 0.4 when the record was built, so finding position 3 cannot depend on the
    // colours still being equal.
    assets.rarityData.raritySettings[3].color.r = 0.99f;  // remote configuration recoloured it
    generator->SaveCharacter(epic);
    EXPECT_EQ(SLS::Data().CharactersData.characters.back().characterRarity, 3);
}

TEST(NickNames, LineEndsTrimmedAndEmptyLinesSkipped) {
    const std::vector<std::string> expected = {"小橘子", "Bramblefox", "Captain Noodle"};
    EXPECT_EQ(NameAndFlagGenerator::SplitNickNames("小橘子\r\nBramblefox\r\nCaptain Noodle\r\n"), expected);
    EXPECT_EQ(NameAndFlagGenerator::SplitNickNames("小橘子\nBramblefox\n\nCaptain Noodle\n"), expected);
    EXPECT_TRUE(NameAndFlagGenerator::SplitNickNames("").empty());
}

}  // namespace
