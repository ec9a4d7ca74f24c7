#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "arena/PassiveController.h"
#include "edition/GMPlanel.h"
#include "edition/MultiTap5Button.h"
#include "edition/QAConsole.h"
#include "edition/QaConsoleController.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScreenTarget.h"
#include "engine/log/Log.h"
#include "engine/store/Store.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/MenuUI.h"
#include "foundation/SaveLoadSystem.h"
#include "services/GlobalDate.h"
#include "services/NativeAdManger.h"
#include "support/GameProgram.h"
#include "unit/platform/TempFolder.h"

namespace {

constexpr const char* kDebugDialogLine = "[Info] the publisher's debug dialog opens";

// The booted headless game playing a script through its own screens, with the testers' tools in a
// developer run. A run on disk keeps its save in the test's folder, so a second run is the next start.
class DeveloperTools : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    std::unique_ptr<GameSession> session;

    void SetUp() override { engine::Log::ClearCaptured(); }

    void Start(const std::string& script, bool developer, bool onDisk = false) {
        const std::string path = folder.File("tools.script");
        std::ofstream(path) << script;
        GameOptions options;
        options.headless = true;
        options.developer = developer;
        options.script = path;
        options.saveDir = folder.File("save");
        session.reset();
        session = std::make_unique<GameSession>(options, onDisk ? nullptr : std::make_unique<engine::MemoryStore>());
        ASSERT_EQ(session->Start(), "");
    }
    engine::Input& input() { return *session->engine().GetSystem<engine::Input>(); }
    // Steps until the script has played every line, then a few frames more for what it set off.
    void PlayScript(int framesAfter = 10) {
        while (!input().scriptFinished() && input().scriptFailure().empty() && session->framesRun() < 6000) session->Step();
        ASSERT_EQ(input().scriptFailure(), "");
        ASSERT_TRUE(input().scriptFinished());
        for (int i = 0; i < framesAfter; ++i) session->Step();
    }
    // Steps until the named object is on screen and uncovered, as a script's await does.
    void RunUntilOnScreen(const std::string& name) {
        for (int i = 0; i < 1200; ++i) {
            if (engine::FindScreenTarget(name).outcome == engine::ScreenTarget::Outcome::OnScreen) return;
            session->Step();
        }
        FAIL() << name << " never showed";
    }
    static int LogCount(const std::string& line) {
        const std::vector<std::string> lines = engine::Log::Lines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    // the characters a store holds (none when it has no characters record)
    static std::size_t CharactersOn(const engine::Store& store) {
        const std::string text = store.GetString("CharactersData");
        return text.empty() ? 0 : engine::FromJson<CharactersData>(text).value.characters.size();
    }
    static bool Active(const std::string& name) {
        const engine::GameObject* object = engine::GameObject::Find(name);
        return object && object->activeInHierarchy();
    }
};

// Opens a panel by its button, types into its box and presses its button.
std::string TypeAndPress(const std::string& opener, const std::string& box, const std::string& typed, const std::string& button) {
    return "1 await " + opener + " 1200\n+0 tap " + opener + "\n+1 await " + box + "\n+0 tap " + box + "\n+0 text \"" + typed +
           "\"\n+2 tap " + button + "\n";
}

std::string Taps(int count, int framesBetween, const std::string& name = "MultiTap5Button") {
    std::string lines;
    for (int i = 0; i < count; ++i) lines += "+" + std::to_string(framesBetween) + " tap " + name + "\n";
    return lines;
}

// A tap releases one frame after its press, so taps N frames apart are N + 1 frames apart.
struct TapRun {
    const char* what;
    std::string taps;
    int dialogs;
    friend void PrintTo(const TapRun& run, std::ostream* out) { *out << run.what; }
};

class TenTaps : public DeveloperTools, public ::testing::WithParamInterface<TapRun> {};

TEST_P(TenTaps, OpenTheDebugDialogOnceAndAPauseStartsTheCountAgain) {
    Start("1 await MultiTap5Button 1200\n" + GetParam().taps, true);
    PlayScript();
    EXPECT_EQ(LogCount(kDebugDialogLine), GetParam().dialogs);
    EXPECT_EQ(LogCount("[Error] MultiTap5Button: OpenDebugDialog"), GetParam().dialogs);
}

// Ten taps 26 frames apart (0.43 s) open it; then five quick taps, a pause of 41 frames (0.68 s) and
// nine quick taps: fourteen taps, but only nine since the pause.
INSTANTIATE_TEST_SUITE_P(Runs, TenTaps,
                         ::testing::Values(TapRun{"pause", Taps(10, 25) + Taps(5, 5) + Taps(1, 40) + Taps(8, 5), 1},
                                           TapRun{"tenth since the pause", Taps(10, 25) + Taps(5, 5) + Taps(1, 40) + Taps(9, 5), 2}));

struct TypedLevel {
    const char* typed;
    int level;
    bool panelOpen;
    const char* label;
    friend void PrintTo(const TypedLevel& typed, std::ostream* out) { *out << '"' << typed.typed << '"'; }
};

class LevelConsole : public DeveloperTools, public ::testing::WithParamInterface<TypedLevel> {};

TEST_P(LevelConsole, AWholeNumberBecomesTheShownLevelAndClosesThePanel) {
    Start(TypeAndPress("OpenConsole", "levelInputField", GetParam().typed, "LoadLevel"), true);
    PlayScript();
    EXPECT_EQ(SLS::Data().GameData.Level.Value(), GetParam().level);
    EXPECT_EQ(Active("qaPanel"), GetParam().panelOpen);
    EXPECT_EQ(engine::FindObjectOfType<QAConsole>()->isOpen, GetParam().panelOpen);
    EXPECT_EQ(engine::GameObject::Find("LevelText")->GetComponent<engine::ui::Text>()->text, GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Typed, LevelConsole,
                         ::testing::Values(TypedLevel{"12", 12, false, "Level 12"}, TypedLevel{"abc", 1, true, "Level 1"}));

// An ordinary run holds none of the tools, even hidden, and the facade has no developer panel.
TEST_F(DeveloperTools, AnOrdinaryRunHoldsNoneOfTheTools) {
    Start("1 await OnClickOnSettings 1200\n+0 key z\n", false);
    PlayScript(30);
    EXPECT_EQ(engine::FindObjectOfType<QAConsole>(true), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<QaConsoleController>(true), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<GMPlanel>(true), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<MultiTap5Button>(true), nullptr);
    EXPECT_FALSE(NativeAdManger::Instance()->GM);
}

struct NoRoute {
    const char* what;
    const char* script;
    const char* failure;
    friend void PrintTo(const NoRoute& route, std::ostream* out) { *out << route.what; }
};

class OrdinaryRun : public DeveloperTools, public ::testing::WithParamInterface<NoRoute> {};

// The Z key, the developer panel's entry and the tools' buttons lead nowhere without --developer.
TEST_P(OrdinaryRun, HasNoRouteToTheTools) {
    Start(std::string("1 await OnClickOnSettings 1200\n") + GetParam().script, false);
    while (input().scriptFailure().empty() && session->framesRun() < 3000) session->Step();
    EXPECT_EQ(input().scriptFailure(), GetParam().failure);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, OrdinaryRun,
    ::testing::Values(NoRoute{"the Z key", "+0 key z\n+1 await AddArean 30\n",
                              "script line 3 '+1 await AddArean 30': 'AddArean' did not appear within 30 frames"},
                      NoRoute{"the developer panel's entry", "+0 tap OpenGM\n",
                              "script line 2 '+0 tap OpenGM': no active object matches 'OpenGM'"},
                      NoRoute{"the ten-tap button", "+0 tap MultiTap5Button\n",
                              "script line 2 '+0 tap MultiTap5Button': no active object matches 'MultiTap5Button'"},
                      NoRoute{"the level console", "+0 tap OpenConsole\n",
                              "script line 2 '+0 tap OpenConsole': no active object matches 'OpenConsole'"}));

// Ten quick taps where a developer run has the ten-tap button open nothing in an ordinary run.
TEST_F(DeveloperTools, TenTapsWhereTheButtonWouldBeOpenNothingInAnOrdinaryRun) {
    Start("1 await MultiTap5Button 1200\n", true);
    PlayScript();
    const engine::ScreenTarget button = engine::FindScreenTarget("MultiTap5Button");
    ASSERT_EQ(button.outcome, engine::ScreenTarget::Outcome::OnScreen);
    std::string taps;
    for (int i = 0; i < 10; ++i) {
        const std::string at = std::to_string(button.position.x) + " " + std::to_string(button.position.y);
        taps += "+5 down " + at + "\n+1 up " + at + "\n";
    }

    Start("1 await OnClickOnSettings 1200\n" + taps, false);
    engine::Log::ClearCaptured();
    PlayScript();
    EXPECT_EQ(LogCount(kDebugDialogLine), 0);
}

// The program itself: the option is what opens the tools.
TEST_F(DeveloperTools, TheProgramShowsTheToolsOnlyWithTheDeveloperOption) {
    const std::string script = folder.File("program.script");
    std::ofstream(script) << "1 await OpenConsole 1200\n";
    const std::vector<std::string> args = {"--headless", "--save-dir", folder.File("program"), "--script", script, "--frames", "1300"};
    std::vector<std::string> developer = args;
    developer.push_back("--developer");
    EXPECT_EQ(testsupport::GameProgram::Run(developer).exitCode, 0);
    const auto ordinary = testsupport::GameProgram::Run(args);
    EXPECT_EQ(ordinary.exitCode, 3);
    EXPECT_NE(ordinary.err.find("'OpenConsole' did not appear"), std::string::npos) << ordinary.err;
}

// The Z key opens the panel; its switches change the save and the interface, and the arena rating
// it adds is still there at the next start.
TEST_F(DeveloperTools, TheQualityPanelsChangesLastIntoTheNextStart) {
    Start("1 await OpenConsole 1200\n"
          "+30 key z\n"
          "+1 await AddArean\n"
          "+0 tap AddArean\n"
          "+5 tap AdddItemsToInventory\n"
          "+5 tap OpenCharactersMergeInventory\n"  // without the O key: nothing
          "+5 tap HideOrShowUI\n"
          "+5 tap SkipTutorial\n"
          "+20 await OpenCharactersMergeInventory\n"  // the curtain has opened over the merge level again
          "+5 tap OpenCharactersMergeInventory\n"
          "+0 key o\n",
          true, true);
    RunUntilOnScreen("OpenConsole");
    const int rating = Passive::PassiveController::Instance()->currentData.CurrentRating;
    InventoryData& inventory = SLS::Data().InventoryData;
    inventory.itemsInInventory = {{1, 2}, {5, 0}};
    inventory.Save();
    PlayScript();

    EXPECT_FALSE(GlobalDate::ShowUI);
    EXPECT_FLOAT_EQ(MenuUI::Instance()->gameObject()->GetComponent<engine::ui::CanvasGroup>()->alpha, 0.01f);
    EXPECT_EQ(LogCount("[Info] Add items"), 1);
    EXPECT_EQ(LogCount("[Info] Skip tutorial"), 1);
    EXPECT_EQ(LogCount("[Info] Open character merge inventory"), 1);

    Start("1 await OnClickOnSettings 1200\n", false, true);
    PlayScript();
    EXPECT_EQ(Passive::PassiveController::Instance()->currentData.CurrentRating, rating + 100);
    std::vector<int> counts;
    for (const auto& stack : SLS::Data().InventoryData.itemsInInventory) counts.push_back(stack.itemCount);
    EXPECT_EQ(counts, (std::vector<int>{3, 1}));
    EXPECT_TRUE(SLS::Data().FTUEData.isMainTutorialEnd.Value());
    EXPECT_TRUE(SLS::Data().GameData.isFirstBattleEnd.Value());
    EXPECT_TRUE(GlobalDate::ShowUI);  // the switch lasts for its run only
}

struct SkipCase {
    const char* typed;
    int counter;  // the stored battle counter afterwards
    bool panelShown;
    const char* toast;
    friend void PrintTo(const SkipCase& skip, std::ostream* out) { *out << '"' << skip.typed << '"'; }
};

class DeveloperPanel : public DeveloperTools, public ::testing::WithParamInterface<SkipCase> {};

// The facade's entry opens the panel with the push advertisement closed; a level above 1 becomes
// the next ordinary fight, a smaller one is refused with the toast, other text does nothing.
TEST_P(DeveloperPanel, SkipsToTheTypedLevelOrSaysWhy) {
    Start(TypeAndPress("OpenGM", "level", GetParam().typed, "SkipLevel"), true);
    PlayScript();
    NativeAdManger* ads = NativeAdManger::Instance();
    EXPECT_EQ(GlobalDate::Level(), GetParam().counter);
    EXPECT_EQ(Active("GMPlanel"), GetParam().panelShown);
    EXPECT_EQ(ads->cur_tip, GetParam().toast);
    EXPECT_EQ(ads->closePushPanel, GetParam().panelShown ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Typed, DeveloperPanel,
                         ::testing::Values(SkipCase{"12", 11, false, ""}, SkipCase{"1", 0, true, "输入关卡数需要大于1"},
                                           SkipCase{"-4", 0, true, "输入关卡数需要大于1"}, SkipCase{"abc", 0, true, ""}));

// Erasing the save is flushed at once, and the records start again from their first-run values, so
// a record saved afterwards does not carry the old progress back into the store.
TEST_F(DeveloperTools, CleanUpLeavesAFreshSaveOnDiskNotAMixedOne) {
    Start("1 await OpenGM 1200\n+30 tap OpenGM\n+1 await CleanUp\n+0 tap CleanUp\n", true, true);
    RunUntilOnScreen("OpenGM");
    SaveLoadData& records = SLS::Data();
    records.GameData.Coins.SetValue(50);
    records.GameData.Level.SetValue(9);
    records.FTUEData.isMainTutorialEnd.SetValue(true);
    records.CharactersData.characters.emplace_back();
    records.CharactersData.Save();
    GlobalDate::SetLevel(7);  // flushes the store
    const engine::Ref<engine::GameObject> level(engine::GameObject::Find("Environment"));
    ASSERT_TRUE(level);
    while (LogCount("[Info] GM: the save is erased") == 0 && session->framesRun() < 3000) session->Step();

    {
        engine::SqliteStore onDisk(folder.File("save/settings.db"));  // what a crash now would leave
        EXPECT_EQ(onDisk.GetString("GameData"), "");
        EXPECT_EQ(CharactersOn(onDisk), 0u);
        EXPECT_FALSE(onDisk.HasKey("Level"));
    }
    EXPECT_FALSE(records.FTUEData.isMainTutorialEnd.Value());
    EXPECT_TRUE(records.CharactersData.characters.empty());
    EXPECT_FALSE(Active("GMPlanel"));

    records.GameData.Coins.SetValue(3);  // a record keeps saving
    PlayScript(180);                     // and the merge level opens again on the fresh save
    EXPECT_FALSE(level);
    EXPECT_TRUE(Active("Environment"));
    session->Flush();
    engine::SqliteStore onDisk(folder.File("save/settings.db"));
    EXPECT_EQ(onDisk.GetString("GameData"), R"({"Level":{"value":1},"Coins":{"value":3},"isFirstBattleEnd":{"value":false}})");
    EXPECT_EQ(CharactersOn(onDisk), 0u);
}

}  // namespace
