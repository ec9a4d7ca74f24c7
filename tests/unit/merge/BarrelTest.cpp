#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/RawImage.h"
#include "merge/CollisionParticlePlayer.h"
#include "merge/MergeSceneUIController.h"
#include "unit/merge/MergeSceneFixture.h"

namespace {

using testsupport::MergeLevelTest;

class Barrel : public MergeLevelTest {
protected:
    static SelectedObjectHolder& Holder() { return *Merge().selectedObject; }
    static MergeSceneUIController& Buttons() { return *MergeSceneUIController::Instance(); }
    static BarrelEffectsController& Effects() { return *Holder().barrel; }
    // a tap on the first cell of the items shelf: its model jumps into the barrel
    void DropFirstItem() {
        ItemInventoryCell* cell = Merge().itemsInventory->cells.front().Get();
        Merge().ItemsInventory_OnItemDrop(cell, Merge().itemsInventory->autoDropPoint->position(), false);
    }
    static int Clicks(const std::string& button) {
        int count = 0;
        for (const std::string& line : engine::Log::Lines())
            if (line.find("Click: MergeScreen\t" + button) != std::string::npos) ++count;
        return count;
    }
};

struct ButtonCase {
    const char* name;
    bool first;   // shown (true) or hidden at the start of the test
    bool second;  // asked for while the first animation runs
};

class BarrelButtons : public Barrel, public ::testing::WithParamInterface<ButtonCase> {};

// The second request wins even while the first animation runs: a hide's end does not switch off a
// button shown meanwhile, and a show's end does not leave a hidden one clickable.
TEST_P(BarrelButtons, TheLastRequestWins) {
    BuildLevel();
    engine::ui::Button* button = Buttons().cancelMergeButton.Get();
    if (GetParam().first)
        Buttons().ShowButton(button);
    else
        Buttons().HideButton(button);
    Seconds(0.5);
    // the opposite, then back again half way through
    if (GetParam().first)
        Buttons().HideButton(button);
    else
        Buttons().ShowButton(button);
    Frames(6);
    if (GetParam().second)
        Buttons().ShowButton(button);
    else
        Buttons().HideButton(button);
    Seconds(0.6);
    EXPECT_EQ(button->gameObject()->activeSelf(), GetParam().second);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, GetParam().second ? 1.0f : 0.0f);
    EXPECT_EQ(button->interactable, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(, BarrelButtons,
                         ::testing::Values(ButtonCase{"ShowDuringAHide", true, true}, ButtonCase{"HideDuringAShow", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Barrel, AShownButtonIsNotShownAgainAndCallsNoCallback) {
    BuildLevel();
    engine::ui::Button* createMore = Buttons().createMorebutton.Get();
    int called = 0;
    Buttons().ShowButton(createMore, [&] { ++called; });
    Seconds(0.5);
    ASSERT_EQ(called, 1);
    Buttons().ShowButton(createMore, [&] { ++called; });
    Seconds(0.5);
    EXPECT_EQ(called, 1);
}

// The mythic tab empties the barrel first; only a barrel that held something reports the cancel.
TEST_F(Barrel, TheMythicTabReportsTheCancelOnlyWhenSomethingWentBack) {
    BuildLevel();
    engine::Log::ClearCaptured();
    Merge().ChangeInventoryToMythical();
    Frames(2);
    EXPECT_EQ(Clicks("UndoCharacterCreate"), 0) << "an empty barrel gives nothing back";

    Merge().ChangeInventoryToItems();
    Seconds(1.0);
    DropFirstItem();
    Seconds(1.0);
    ASSERT_EQ(Holder().selectedItems.size(), 1u);
    Merge().ChangeInventoryToMythical();
    Frames(2);
    EXPECT_EQ(Clicks("UndoCharacterCreate"), 1);
    EXPECT_TRUE(Holder().selectedItems.empty());
    EXPECT_TRUE(SLS::Data().InventoryData.selectedItems.empty());
}

// A model taken while it still pops in on its cell arrives whole in the barrel.
TEST_F(Barrel, AModelDroppedDuringItsPopInKeepsItsFullScale) {
    BuildLevel();
    DropFirstItem();
    Frames(3);  // the cell's next model has just begun to pop in
    ItemInventoryCell* cell = Merge().itemsInventory->cells.front().Get();
    ASSERT_TRUE(cell->ModelTransform());
    ASSERT_LT(cell->ModelTransform()->localScale().x, 0.9f) << "still popping in";
    DropFirstItem();
    Seconds(1.5);
    ASSERT_EQ(Holder().selectedItems.size(), 2u);
    EXPECT_FLOAT_EQ(Holder().selectedItems.back()->transform()->localScale().x,
                    Holder().selectedItems.front()->transform()->localScale().x) << "as big as one taken at rest";
}

// Every picture's texture belongs to its thumbnail and goes with it.
TEST_F(Barrel, PicturesReleaseTheirTexturesWhenTheBarrelIsEmptied) {
    BuildLevel();
    DropFirstItem();
    Seconds(0.5);
    ASSERT_EQ(Holder().selectedObjectInfoModels.size(), 1u);
    auto* image = Holder().selectedObjectInfoModels.front()->gameObject()->GetComponentInChildren<engine::ui::RawImage>();
    ASSERT_TRUE(image && image->texture) << "the picture was taken";
    std::weak_ptr<engine::Texture> texture = image->texture;
    // a picture whose thumbnail goes before the camera has drawn does no harm either
    DropFirstItem();
    Frames(1);
    Merge().OnCancelButtonClick(true);
    Seconds(0.5);
    EXPECT_TRUE(texture.expired());
    EXPECT_TRUE(Holder().selectedObjectInfoModels.empty());
}

TEST_F(Barrel, EachObjectSplashesOnce) {
    BuildLevel();
    engine::GameObject* stone = engine::GameObject::Create("Stone");
    const auto splashes = [&] {
        int count = 0;
        for (engine::Transform* child : Effects().transform()->children()) count += child->gameObject()->name() == "Splash";
        return count;
    };
    Effects().ItemDrop(stone->transform());
    Effects().ItemDrop(stone->transform());
    EXPECT_EQ(splashes(), 1);
}

TEST_F(Barrel, TheBodyStaysDissolvedWhileAMythicPodiumStands) {
    BuildLevel();
    BarrelEffectsController& effects = Effects();
    const auto dissolve = [&] { return effects.disolveRenderers.front()->material()->GetFloat(effects.disolveValueKeyInShader); };
    const auto outline = [&] { return effects.burrelOutline->material()->GetFloat(engine::Material::kOutline); };
    ASSERT_GT(effects.outlineStartValue, 0.0f);
    effects.StartDisolve(2.0f);
    Seconds(1.05);
    EXPECT_FLOAT_EQ(outline(), 0.0f) << "the outline goes in half the time";
    EXPECT_LT(dissolve(), effects.disolvedValue);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(dissolve(), effects.disolvedValue);

    effects.isMythicMode = true;
    effects.EndDisolve(-1.0f);
    Seconds(effects.disolveTime + 0.1);
    EXPECT_FLOAT_EQ(dissolve(), effects.disolvedValue);
    effects.isMythicMode = false;
    effects.EndDisolve(2.0f);
    Seconds(2.05);
    EXPECT_FLOAT_EQ(dissolve(), effects.disolveStartValue);
    EXPECT_FLOAT_EQ(outline(), effects.outlineStartValue);
}

struct RelayCase {
    const char* name;
    const char* tag;  // the relay's tag
    int entered;      // of a tagged and an untagged box falling through
};

class CollisionRelay : public testsupport::EngineTest, public ::testing::WithParamInterface<RelayCase> {};

TEST_P(CollisionRelay, RelaysTheContactsOfItsTag) {
    engine::GameObject* water = engine::GameObject::Create("Water");
    auto* trigger = water->AddComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = {4.0f, 0.5f, 4.0f};
    auto* relay = water->AddComponent<CollisionParticlePlayer>();
    relay->targetObjectTag = GetParam().tag;
    std::vector<std::string> entered, left;
    relay->OnTriggerEnterEvent.Add([&](engine::Transform* t) { entered.push_back(t->gameObject()->name()); });
    relay->OnTriggerExitEvent.Add([&](engine::Transform* t) { left.push_back(t->gameObject()->name()); });
    for (const char* name : {"Tagged", "Plain"}) {
        engine::GameObject* box = engine::GameObject::Create(name);
        if (std::string(name) == "Tagged") box->SetTag("Item");
        box->transform()->SetPosition({name[0] == 'T' ? -1.0f : 1.0f, 1.0f, 0.0f});
        box->AddComponent<engine::BoxCollider>()->size = glm::vec3(0.3f);
        box->AddComponent<engine::Rigidbody>();
    }
    Seconds(1.5);
    EXPECT_EQ(static_cast<int>(entered.size()), GetParam().entered);
    EXPECT_EQ(left.size(), entered.size()) << "each fell through and left";
}

INSTANTIATE_TEST_SUITE_P(, CollisionRelay,
                         ::testing::Values(RelayCase{"EveryObjectWithoutATag", "", 2}, RelayCase{"OnlyTheTaggedOne", "Item", 1},
                                           RelayCase{"NoneOfAnotherTag", "Enemy", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
