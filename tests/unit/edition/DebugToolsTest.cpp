/*
 * Checks the tools that testers use inside the game: reading typed numbers, the hidden button that
 * opens after a run of taps, and the console panel with its shortcuts. The button tests advance
 * the engine clock between taps and count the clicks. The console tests call the panel's methods
 * directly and then look at its label, the raised channel values, the captured log and the save
 * data, in several cases reading the stored copy back as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "characters/CharacterGenerator.h"
#include "characters/MergeCharacterGeneratorRule.h"
#include "edition/MultiTap5Button.h"
#include "edition/QaConsoleController.h"
#include "edition/WholeNumberText.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "foundation/GameEvent.h"
#include "foundation/SaveLoadSystem.h"
#include "services/GlobalDate.h"
#include "support/EngineFixture.h"
#include "support/MemoryPrefs.h"
#include "unit/characters/CharacterTestAssets.h"
#include "unit/characters/FakeTexts.h"

namespace {

TEST(WholeNumberText, ReadsWhatATesterTypesAsAWholeNumberOrNothing) {
    struct Case {
        const char* typed;
        std::optional<int> number;
    };
    // Spaces around the number and one sign are accepted. Anything else left over makes the whole
    // text invalid, so "12a" does not become 12. 2147483647 is the largest int, and one more is
    // refused instead of wrapping round.
    const Case cases[] = {
        {"12", 12},   {" 7 ", 7},         {"+4", 4},        {"-3", -3},     {"0", 0},
        {"2147483647", 2147483647},        {"abc", std::nullopt},            {"", std::nullopt},
        {"  ", std::nullopt},              {"1.5", std::nullopt},            {"12a", std::nullopt},
        {"1 2", std::nullopt},             {"+-3", std::nullopt},            {"--3", std::nullopt},
        {"2147483648", std::nullopt},      {"１２", std::nullopt},  // full-width digits are no number
    };
    for (const Case& c : cases) EXPECT_EQ(ParseWholeNumber(c.typed), c.number) << "'" << c.typed << "'";
}

// Taps at given moments of real time; the button's handlers count the openings.
class MultiTapTest : public testsupport::EngineTest {
protected:
    // The base fixture is constructed before this initializer runs, so its engine is there for the
    // new object.
    MultiTap5Button* button = engine::GameObject::Create("MultiTap5Button")->AddComponent<MultiTap5Button>();
    int opened = 0;

    MultiTapTest() { button->onClick.Add([this] { ++opened; }); }
    // Waits each gap, then taps.
    void TapAfter(const std::vector<double>& gaps) {
        engine::ui::PointerEventData tap;
        for (const double gap : gaps) {
            // The gap comes before the tap, so the first gap separates the run from whatever
            // happened earlier.
            Seconds(gap);
            button->OnPointerClick(tap);
        }
    }
};

TEST_F(MultiTapTest, OnlyTheTenthTapOfAQuickRunClicksAndAPauseStartsTheCountAgain) {
    struct Case {
        const char* what;
        std::vector<double> gaps;  // seconds before each tap
        int opened;
    };
    const std::vector<double> tenQuick(10, 0.2);
    std::vector<double> paused(10, 0.2);
    // The first nine taps are quick, then 0.6 seconds pass. That is over the limit, so the tenth
    // tap counts as the first of a new run.
    paused[9] = 0.6;
    std::vector<double> pausedThenTen = paused;
    // Nine more taps after that one complete the new run of ten, for 19 taps in all and a single
    // opening.
    pausedThenTen.insert(pausedThenTen.end(), 9, 0.2);
    const Case cases[] = {
        {"nine quick taps", std::vector<double>(9, 0.2), 0},
        {"ten quick taps", tenQuick, 1},
        {"ten taps just inside half a second", std::vector<double>(10, 0.45), 1},
        {"a pause before the tenth", paused, 0},
        {"... and nine more after the pause", pausedThenTen, 1},
        {"twenty quick taps", std::vector<double>(20, 0.1), 2},
        {"nineteen quick taps", std::vector<double>(19, 0.1), 1},
    };
    for (const Case& c : cases) {
        opened = 0;
        // Longer than the half second allowed between taps, so the count left by one case cannot
        // leak into the next.
        Seconds(1.0);  // the run before is over
        TapAfter(c.gaps);
        EXPECT_EQ(opened, c.opened) << c.what;
    }
}

// The exit dialog stops the game's clock; the taps are counted in real time all the same.
TEST_F(MultiTapTest, CountsInRealTimeWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0.0f);
    TapAfter(std::vector<double>(10, 0.3));
    // Put back before the check, so the clock runs normally again whatever the result.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(opened, 1);
}

// A save system, the quality-assurance panel with its channel and label, and a merge generator
// that the test puts in the level or leaves out.
class QaConsoleTest : public testsupport::EngineTest {
protected:
    // Keeps what is saved in memory for the duration of a test.
    testsupport::MemoryPrefs store;
    FakeTexts texts;
    DataHolderAssets assets = CharacterTestAssets::Assets();
    QaConsoleController* console = nullptr;
    // The alpha values sent over the show-interface channel, in the order they were raised.
    std::vector<float> raised;

    void SetUp() override {
        // The key tests press keys through Input::Current(), which needs this system.
        engine.AddSystem<engine::Input>();
        engine::GameObject::Create("SaveLoadSystem")->AddComponent<SaveLoadSystem>();
        engine::BuildScope scope;
        console = engine::GameObject::Create("QaConsoleController")->AddComponent<QaConsoleController>();
        console->OnShowUI = std::make_shared<DataSystem::GameEvent>();
        console->OnShowUI->OnRaiseFloat = [this](float alpha) { raised.push_back(alpha); };
        console->text = engine::GameObject::Create("Label")->AddComponent<engine::ui::Text>();
        console->content = engine::GameObject::Create("Content")->transform();
        // Starts hidden, so that the Z key has something to show.
        console->content->gameObject()->SetActive(false);
    }
    // GlobalDate::ShowUI is static and would otherwise carry over into the next test.
    void TearDown() override { GlobalDate::ResetRunState(); }
    // Adds the rule and the generator that uses it to one object. Leaving this call out gives a
    // level in which no characters can be merged.
    void AddMergeGenerator() {
        engine::GameObject* object = engine::GameObject::Create("CharacterGenerator");
        object->AddComponent<MergeCharacterGeneratorRule>()->assets = &assets;
        object->AddComponent<CharacterGenerator>()->assets = &assets;
    }
    static int LogLines(const std::string& line) {
        const std::vector<std::string> lines = engine::Log::Lines();
        // Only whole lines count, so the text to look for includes the "[Info] " prefix.
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

TEST_F(QaConsoleTest, HidingAndShowingTheInterfaceRaisesTheChannelAndEndsShown) {
    Frames(1);
    // The label names what the next press will do: it says hide while the interface is visible,
    // and show while it is hidden.
    EXPECT_EQ(console->text->text, "隐藏");
    console->HideOrShowUI();
    EXPECT_FALSE(GlobalDate::ShowUI);
    EXPECT_EQ(console->text->text, "显示");
    console->HideOrShowUI();
    // Hiding sends an alpha of 0.01 rather than 0, and showing sends 1.
    EXPECT_EQ(raised, (std::vector<float>{0.01f, 1.0f}));
    EXPECT_TRUE(GlobalDate::ShowUI);
    EXPECT_EQ(console->text->text, "隐藏");
}

TEST_F(QaConsoleTest, TheZKeyShowsThePanel) {
    Frames(2);
    EXPECT_FALSE(console->content->gameObject()->activeSelf());
    // The key is down for one frame only, so the panel has to notice it during the Frames(1) that
    // follows.
    engine::Input::Current()->PressKeyForOneFrame(engine::KeyCode::Z);
    Frames(1);
    EXPECT_TRUE(console->content->gameObject()->activeSelf());
}

TEST_F(QaConsoleTest, RandomCharactersAreMadeAndSavedByTheLevelsGenerator) {
    // Drops lines captured earlier, which would distort the counts below.
    engine::Log::ClearCaptured();
    console->Generate10RandomCharacters();  // no merge level: nothing is made, and the log says why
    EXPECT_TRUE(SLS::Data().CharactersData.characters.empty());
    EXPECT_EQ(LogLines("[Info] Generate 10 random character."), 0);

    AddMergeGenerator();
    // Gives the new components a frame before they are used.
    Frames(1);
    console->Generate1RandomCharacter();
    console->Generate10RandomCharacters();
    // One and ten; the call made without a generator added nothing.
    EXPECT_EQ(SLS::Data().CharactersData.characters.size(), 11u);
    EXPECT_EQ(LogLines("[Info] Generate 1 random character."), 1);
    EXPECT_EQ(LogLines("[Info] Generate 10 random character."), 1);
    // Reads the stored data back, since characters present only in memory would be lost on the
    // next start.
    const auto stored = SLS::Data().CharactersData.GetData<CharactersData>();
    ASSERT_TRUE(stored.ok()) << stored.error;
    EXPECT_EQ(stored.value.characters.size(), 11u);
}

// The switch takes effect only with the O key down in the same frame.
TEST_F(QaConsoleTest, OpeningTheCharacterInventoryNeedsTheOKey) {
    // Without the key the call must leave the flag alone.
    console->OpenCharactersMergeInventory();
    EXPECT_FALSE(SLS::Data().GameData.isFirstBattleEnd.Value());
    engine::Input::Current()->PressKeyForOneFrame(engine::KeyCode::O);
    Frames(1);
    // Called while the press is still in force; another frame in between would end it.
    console->OpenCharactersMergeInventory();
    EXPECT_TRUE(SLS::Data().GameData.isFirstBattleEnd.Value());
}

TEST_F(QaConsoleTest, SkippingTheTutorialEndsItAndHidesTheFingersWhenTheEngineHasThem) {
    // hideTutorialFingers has not been set at this point, so the call has to manage without it.
    console->SkipTutorial();  // no tutorial engine yet: the flag alone
    EXPECT_TRUE(SLS::Data().FTUEData.isMainTutorialEnd.Value());

    // Cleared so that the second call has to set and save the flag again.
    SLS::Data().FTUEData.isMainTutorialEnd.SetValue(false);
    int hidden = 0;
    console->hideTutorialFingers = [&] { ++hidden; };
    console->SkipTutorial();
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(SLS::Data().FTUEData.GetData<FTUEData>().value.isMainTutorialEnd.Value());
}

TEST_F(QaConsoleTest, AddingItemsRaisesEveryStackByOneAndSaves) {
    InventoryData& inventory = SLS::Data().InventoryData;
    // Pairs of item and count. The stack with a count of 0 is included on purpose: it goes up to 1
    // like the others.
    inventory.itemsInInventory = {{1, 0}, {2, 5}, {3, 1}};
    console->AdddItemsToInventory();
    // The counts are taken from the stored copy, which shows that the change was saved too.
    const auto stored = inventory.GetData<InventoryData>();
    ASSERT_TRUE(stored.ok()) << stored.error;
    std::vector<int> counts;
    for (const auto& stack : stored.value.itemsInInventory) counts.push_back(stack.itemCount);
    EXPECT_EQ(counts, (std::vector<int>{1, 6, 2}));
}

}  // namespace
