#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "foundation/GameC.h"
#include "foundation/MenuUI.h"
#include "progression/LoseUI.h"
#include "progression/WinUI.h"
#include "foundation/SaveLoadSystem.h"
#include "merge/MergeSceneController.h"
#include "support/GameSessionFixture.h"
#include "support/StoredCollection.h"
#include "engine/core/Engine.h"
#include "tutorial/FTUEController.h"
#include "tutorial/FTUEHelperMerge.h"
#include "tutorial/TutorialFinger.h"
#include "tutorial/TutorialRun.h"

namespace {

using Level = LevelsController::LevelKeyData;

// The booted game with a tutorial under way, touched where its finger points.
class Tutorial : public testsupport::GameSessionTest {
protected:
    // Boots on a save that holds these records (key, stored text).
    void Boot(const std::vector<std::pair<std::string, std::string>>& records = {}) {
        StartGame();
        for (const auto& [key, text] : records) session->store().SetString(key, text);
        ASSERT_TRUE(RunUntil([] {
            MergeSceneController* merge = MergeSceneController::Instance();
            return merge && merge->itemsInventory && merge->itemsInventory->isInited && !GameC::Instance()->levelChangeUnderWay();
        })) << "the merge level never laid out its shelves";
    }
    static FTUEController& Controller() { return *FTUEController::Instance(); }
    static TutorialRun* Main() { return Controller().MainRun(); }
    static FTUEData& Progress() { return SLS::Data().FTUEData; }
    static const TutorialPartSettings& MainPart(int index) { return Controller().tutorialParts[static_cast<std::size_t>(index)]; }

    // Steps until the main tutorial points at the part's target; the target it points at.
    engine::Transform* AwaitFinger(int part, double seconds = 30.0) {
        const bool pointing = RunUntil([part] { return Main() && Main()->CurrentPart() == part && Main()->IsPointing(); }, seconds);
        EXPECT_TRUE(pointing) << "the finger never pointed for part " << part;
        if (!pointing) return nullptr;
        const TutorialFinger* finger = Controller().FingerOf(MainPart(part));
        return finger && !finger->Targets().empty() ? finger->Targets().front().Get() : nullptr;
    }

    // A tap on what the finger points at: a control through its canvas, a world object as the
    // main camera shows it.
    void TapTarget(engine::Transform* target) {
        ASSERT_NE(target, nullptr);
        if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(target)) {
            // the player taps once nothing covers it (the level curtain opens first)
            ASSERT_TRUE(RunUntil([rect] { return OnTop(*rect); }, 10.0)) << target->gameObject()->name() << " stays covered";
            return Tap(target);
        }
        engine::Input& input = *session->engine().GetSystem<engine::Input>();
        const glm::vec2 at(engine::Camera::main()->WorldToScreenPoint(target->position()));
        input.QueuePointerDown(at);
        session->Step();
        input.QueuePointerUp(at);
        session->Step();
    }

    static bool OnTop(const engine::ui::RectTransform& rect) {
        const engine::ui::Canvas* canvas = engine::ui::Canvas::Of(*rect.gameObject());
        if (!canvas) return false;
        const auto hits = engine::ui::EventSystem::RaycastAll(canvas->WorldToScreen(rect.position()));
        return !hits.empty() && hits.front().gameObject->transform()->IsChildOf(&rect);
    }

    // The stored tutorial record, as the next start reads it.
    nlohmann::json StoredProgress() {
        session->Flush();
        return nlohmann::json::parse(session->store().GetString("FTUEData", "{}"));
    }
};

TEST_F(Tutorial, AFreshSaveStartsAtTheFirstDropWithTheFingerOnACellThatHoldsItems) {
    Boot();
    engine::Transform* target = AwaitFinger(0);
    ASSERT_NE(target, nullptr);
    MergeSceneController& merge = *MergeSceneController::Instance();
    ItemInventoryCell* centred = merge.itemsInventory->GetCurCell();
    ASSERT_NE(centred, nullptr);
    EXPECT_GT(centred->Count(), 0) << "the shelf moved to a cell with items";
    EXPECT_TRUE(Controller().ftueFingerWorld->gameObject()->activeSelf()) << "a drop is shown with the world finger";
    EXPECT_FALSE(Controller().ftueFingerUI->gameObject()->activeSelf());
    RunSeconds(1.0);  // the shelf's slide to the cell
    EXPECT_FALSE(merge.itemsInventory->isMoveInventory) << "the shelf holds still until a part lets it swipe";
    EXPECT_TRUE(merge.itemsInventory->isDropItemsInInventory);
    ASSERT_TRUE(Controller().tips);
    EXPECT_TRUE(Controller().tips->activeSelf());
    EXPECT_EQ(Controller().tipText->text, "选择3个物品");
    EXPECT_EQ(Progress().curPassetTutorialPart.Value(), 0);
}

// The controller lives in the main scene: a reloaded merge level gets no second one, and the part
// under way is set up again on the new level's objects; the marker of the moving cell is reused.
TEST_F(Tutorial, AReloadedMergeLevelKeepsOneControllerAndTheFingerPointsAgain) {
    Boot();
    ASSERT_NE(AwaitFinger(0), nullptr);
    const TutorialRun* run = Main();
    for (int reload = 0; reload < 2; ++reload) {
        const MergeSceneController* before = MergeSceneController::Instance();
        GameC::Instance()->LoadLevel(Level::MergeLevel);
        ASSERT_TRUE(RunUntil([before] {
            MergeSceneController* merge = MergeSceneController::Instance();
            return merge && merge != before && merge->itemsInventory->isInited && !GameC::Instance()->levelChangeUnderWay();
        }));
        ASSERT_NE(AwaitFinger(0), nullptr) << "reload " << reload;
        EXPECT_EQ(engine::FindObjectsOfType<FTUEController>().size(), 1u);
        EXPECT_EQ(Main(), run) << "the same run goes on";
    }
    FTUEHelperMerge& locator = *MergeSceneController::Instance()->ftueHelperMerge;
    engine::Transform* marker = locator.GetCellFromItemAndMove();
    ASSERT_NE(marker, nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(locator.GetCellFromItemAndMove(), marker);
}

struct Resume {
    int stored;
    int resumesAt;
};

class TutorialResume : public Tutorial, public ::testing::WithParamInterface<Resume> {};

// The battle's parts start again from the merge level's battle button; a finished list stays finished.
TEST_P(TutorialResume, ARestartResumesAtTheSavedPartOrAtTheBattleButton) {
    Boot({{"FTUEData", R"({"curPassetTutorialPart":{"value":)" + std::to_string(GetParam().stored) + "}}"}});
    const int expected = GetParam().resumesAt;
    ASSERT_TRUE(RunUntil([] { return Main() && (Main()->CurrentPart() >= 0 || Main()->Finished()); }));
    EXPECT_EQ(Progress().curPassetTutorialPart.Value(), expected);
    if (expected >= static_cast<int>(Controller().tutorialParts.size())) {
        EXPECT_TRUE(Main()->Finished());
    } else {
        EXPECT_EQ(Main()->CurrentPart(), expected);
    }
    if (expected == 6) {
        RunSeconds(2.0);
        EXPECT_FALSE(Main()->IsPointing()) << "until the merge level has its battle button, the part waits for it";
    }
    EXPECT_EQ(StoredProgress()["curPassetTutorialPart"]["value"], expected);
}

INSTANTIATE_TEST_SUITE_P(Parts, TutorialResume,
                         ::testing::Values(Resume{0, 0}, Resume{6, 6}, Resume{7, 6}, Resume{8, 6}, Resume{9, 6}, Resume{10, 10}));

// the one character a new player has after the first merge
constexpr const char* kFirstCharacter = R"({"characters":[
 {"characterName":"Fin","characterRarity":0,"characterMainDataIdentificator":101,"characterWeaponDataIdentificator":104,"characterTextureDataIdentificator":101}]})";

// From the army choice through the fight to its end, each step where the finger points: the
// stored progress after every part, then the main tutorial's end and the way back.
TEST_F(Tutorial, TheBattlePartsFollowTheFingerToTheFirstBattlesEndAndBackToTheMergeLevel) {
    Boot({{"CharactersData", kFirstCharacter}, {"FTUEData", R"({"curPassetTutorialPart":{"value":7}})"}});
    ASSERT_TRUE(RunUntil([] { return Main() && Main()->CurrentPart() == 6; })) << "a restart in the battle resumes at the battle button";
    // the merge level's battle button, then the scene binding that plays the battle's parts
    Progress().curPassetTutorialPart.SetValue(7);
    GameC::Instance()->LoadLevel(Level::BattleLevel);
    Controller().BattleScenceShowMainTutorial();

    struct Step {
        int part;
        std::string target;
    };
    // the ultimate's part comes a second after the ultimate is first ready; a short first battle
    // may end before that, and its end ends the tutorial
    for (const Step& step : {Step{7, "card:0"}, Step{8, "startBattleButton"}, Step{9, "ultimate:"}}) {
        if (step.part == 9 && !RunUntil([] { return Progress().isMainTutorialEnd.Value() || (Main() && Main()->IsPointing()); }, 60.0))
            FAIL() << "neither the ultimate's finger nor the battle's end came";
        if (Progress().isMainTutorialEnd.Value()) break;
        engine::Transform* target = AwaitFinger(step.part, 30.0);
        ASSERT_NE(target, nullptr) << "part " << step.part;
        const engine::Transform* named = target;
        while (named && named->gameObject()->name().rfind(step.target, 0) != 0) named = named->parent();
        EXPECT_NE(named, nullptr) << "part " << step.part << " points at " << target->gameObject()->name();
        EXPECT_TRUE(Controller().ftueFingerUI->gameObject()->activeSelf()) << "buttons are shown with the screen finger";
        TapTarget(target);
        ASSERT_TRUE(RunUntil([&] { return Progress().curPassetTutorialPart.Value() == step.part + 1; }, 5.0))
            << "part " << step.part << " did not complete on its tap";
        EXPECT_EQ(StoredProgress()["curPassetTutorialPart"]["value"], step.part + 1);
    }

    ASSERT_TRUE(RunUntil([] { return Progress().isMainTutorialEnd.Value(); }, 120.0)) << "the first battle never ended";
    EXPECT_EQ(StoredProgress()["isMainTutorialEnd"]["value"], true);
    EXPECT_FALSE(Controller().ftueFingerUI->gameObject()->activeSelf());
    EXPECT_FALSE(Controller().ftueFingerWorld->gameObject()->activeSelf());
    EXPECT_FALSE(Controller().tips->activeSelf());

    MenuUI& menu = *MenuUI::Instance();
    ASSERT_TRUE(RunUntil([&] { return menu.winUI->content->activeSelf() || menu.loseUI->content->activeSelf(); }, 10.0));
    Tap((menu.winUI->content->activeSelf() ? menu.winUI->continueButton : menu.loseUI->continueButton)->transform());
    ASSERT_TRUE(RunUntil([this] {
        MergeSceneController* merge = MergeSceneController::Instance();
        return ActiveSceneName() == "Merge" && merge && merge->itemsInventory && merge->itemsInventory->isInited;
    }, 20.0)) << "the end screen leads back to the merge level";
    RunSeconds(1.0);
    EXPECT_TRUE(MergeSceneController::Instance()->itemsInventory->isMoveInventory) << "the shelf swipes freely after the tutorial";
    EXPECT_EQ(Main(), nullptr) << "the main tutorial's run is over";
}

}  // namespace
