/*
 * Builds the tutorial's objects from simple shapes and hands them to the controllers that use
 * them. BuildTutorialUI makes a canvas carrying the FTUEController, fills that controller with a
 * hint plate and two fingers, then copies the part lists from DataHolder. The plate and both
 * fingers are left inactive, so nothing is visible until other code switches them on.
 * AddMergeTutorial and AddBattleTutorial each create a helper object and store it in the level's
 * controller, so that controller has to exist before they run.
 */
#include "scenes/TutorialScenes.h"

#include <string>

#include "battle/BattleLevelController.h"
#include "battle/BattleSceneUIController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshShapes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "foundation/DataHolder.h"
#include "foundation/ScreenColors.h"
#include "merge/MergeSceneController.h"
#include "platform/SortingOrders.h"
#include "scenes/MergeScenePieces.h"
#include "tutorial/FTUEController.h"
#include "tutorial/FTUEHelperBattle.h"
#include "tutorial/FTUEHelperMerge.h"
#include "tutorial/FTUEUIHider.h"
#include "tutorial/TutorialFinger.h"

namespace {

namespace w = engine::ui::UIBuilder;
using engine::Color;
using engine::MeshShapes;
using engine::ui::RectTransform;

const Color kFingerSkin = Color::FromHex("#FFE3C8");
const Color kTouchRing = Color::FromHex("#FFB437");
const Color kHintPlate = Color(1.0f, 1.0f, 1.0f, 0.92f);

// The sprite and the Simple type are set after Panel has made the image, so they replace whatever
// the panel came with.
engine::ui::Image* Shape(RectTransform* rect, const Color& color, std::shared_ptr<engine::ui::Sprite> sprite) {
    engine::ui::Image* image = w::PassThrough(w::Panel(rect, color));
    image->sprite = std::move(sprite);
    image->type = engine::ui::Image::Type::Simple;
    return image;
}

// A pointing finger whose tip is the root's point: the finger leans up to it from the lower right.
RectTransform* ScreenFingerImage(const std::string& name, RectTransform* root, float lift, bool pressed) {
    // The image is a 1 by 1 rect at the root's centre and serves as a point. The touch mark sits
    // on it with no offset, and the hand is placed relative to it.
    RectTransform* image = w::Placed(name, root, {0.5f, 0.5f}, {1, 1}, {0, 0});
    Shape(w::Placed("Touch", image, {0.5f, 0.5f}, pressed ? glm::vec2(150, 150) : glm::vec2(120, 120), {0, 0}),
          pressed ? Color(kTouchRing.r, kTouchRing.g, kTouchRing.b, 0.55f) : kTouchRing,
          pressed ? engine::ui::Sprites::Circle() : engine::ui::Sprites::Ring());
    // The lift moves the whole hand up towards the touch point: the normal image has it at -95,
    // the pressed one at -95 + 25 = -70. Finger and palm are children of the hand, so they share
    // its offset and its tilt.
    RectTransform* hand = w::Placed("Hand", image, {0.5f, 0.5f}, {1, 1}, {55.0f, -95.0f + lift});
    hand->SetLocalEulerAngles({0.0f, 0.0f, 25.0f});
    w::PassThrough(w::Panel(w::Placed("Finger", hand, {0.5f, 0.5f}, {64, 170}, {0, 40}), kFingerSkin));
    w::PassThrough(w::Panel(w::Placed("Palm", hand, {0.5f, 0.5f}, {150, 150}, {12, -90}), kFingerSkin));
    return image;
}

// The root is anchored to the canvas's {0, 0} corner, so its anchored position is measured from
// there and not from the centre. Both images hang under this root, and switching it off hides them
// together.
TutorialFinger* BuildScreenFinger(engine::Transform* canvas) {
    RectTransform* root = w::Placed("FTUEFingerUI", canvas, {0.0f, 0.0f}, {1, 1}, {0, 0});
    auto* finger = root->gameObject()->AddComponent<TutorialFinger>();
    finger->isUI = true;
    finger->normal = ScreenFingerImage("Normal", root, 0.0f, false);
    finger->press = ScreenFingerImage("Press", root, 25.0f, true);
    root->gameObject()->SetActive(false);
    return finger;
}

// The 3D finger: a soft fingertip leaning in over a touch ring on the ground of the target.
engine::Transform* WorldFingerImage(const std::string& name, engine::Transform* root, float lift, bool pressed) {
    engine::Transform* image = engine::GameObject::Create(name, root)->transform();
    // The pressed disc is wider, 0.42 against 0.34, and keeps the same thickness of 0.02.
    MergeScenePieces::Model("Touch", MeshShapes::Cylinder(pressed ? 0.42f : 0.34f, 0.02f), kTouchRing, {0.0f, 0.0f, 0.0f}, image);
    engine::Transform* hand = engine::GameObject::Create("Hand", image)->transform();
    // Here a press lowers the hand, 0.75 - 0.2 = 0.55, because it hovers above its target. The
    // screen finger hangs below its point, so its press lift is positive.
    hand->SetLocalPosition({0.35f, 0.75f + lift, -0.3f});
    hand->SetLocalEulerAngles({-20.0f, 0.0f, 30.0f});
    MergeScenePieces::Model("Finger", MeshShapes::Capsule(0.14f, 0.8f), kFingerSkin, {0.0f, 0.0f, 0.0f}, hand);
    MergeScenePieces::Model("Palm", MeshShapes::Sphere(0.32f), kFingerSkin, {0.07f, -0.58f, 0.0f}, hand);
    return image;
}

TutorialFinger* BuildWorldFinger() {
    // Created without a parent, so this finger is placed in the world and does not follow the
    // canvas.
    engine::GameObject* root = engine::GameObject::Create("FTUEFingerWorld");
    auto* finger = root->AddComponent<TutorialFinger>();
    finger->normal = WorldFingerImage("Normal", root->transform(), 0.0f, false);
    finger->press = WorldFingerImage("Press", root->transform(), -0.2f, true);
    root->SetActive(false);
    return finger;
}

void AddTips(FTUEController& tutorial, engine::Transform* canvas) {
    RectTransform* plate = w::Placed("Tips", canvas, {0.5f, 0.81f}, {820, 170}, {0, 0});
    w::PassThrough(w::Panel(plate, kHintPlate));
    // The label starts empty. The controller receives the text and the plate's object separately,
    // so the wording can change without touching the plate's visibility.
    tutorial.tipText = w::PassThrough(w::Label(w::FullRect("TipText", plate), "", w::TextSize::Body, ScreenColors::DarkText));
    tutorial.tips = plate->gameObject();
    plate->gameObject()->SetActive(false);
}

// the controller's own copies: it writes the targets it finds into them
void TakePartLists(FTUEController& tutorial) {
    const DataHolder* data = DataHolder::Instance();
    // Without a DataHolder the controller keeps its own initial lists, and the rest of the
    // tutorial is still built.
    if (!data) return;
    tutorial.tutorialParts = data->tutorialParts.main;
    tutorial.characterMergeTutorialParts = data->tutorialParts.characterMerge;
    tutorial.mythicMergeTutorialParts = data->tutorialParts.mythicMerge;
    tutorial.passiveUITutorialParts = data->tutorialParts.passiveUI;
}

}  // namespace

void BuildTutorialUI() {
    engine::GameObject* canvas = w::ScreenCanvas("FTUECanvas", platform::SortingOrders::Tutorial);
    // The controller is added before the pieces are built because AddTips writes straight into it.
    auto* tutorial = canvas->AddComponent<FTUEController>();
    tutorial->fingerMoveTime = 0.6f;
    AddTips(*tutorial, canvas->transform());
    tutorial->ftueFingerUI = BuildScreenFinger(canvas->transform());
    tutorial->ftueFingerWorld = BuildWorldFinger();
    TakePartLists(*tutorial);
}

// The merge controller's itemsInventory must be set before this call, since the swipe points are
// measured from its position.
void AddMergeTutorial(MergeSceneController& merge) {
    auto* helper = engine::GameObject::Create("FTUEHelperMerge")->AddComponent<FTUEHelperMerge>();
    // a swipe to the left along the shelf, at the height of its models
    for (float x : {1.6f, -1.6f}) {
        auto* point = engine::GameObject::Create("InventoryMovePoint", helper->transform());
        // The order of the points gives the direction of the swipe. With the shelf at x = 2 the
        // first point is at 3.6 and the second at 0.4. Positions are set in world space, so the
        // helper's own place does not shift them.
        point->transform()->SetPosition(merge.itemsInventory->transform()->position() + glm::vec3(x, 0.0f, 0.0f));
        helper->inventoryMovePoints.emplace_back(point->transform());
    }
    merge.ftueHelperMerge = helper;
    helper->gameObject()->AddComponent<FTUEUIHider>();
}

void AddBattleTutorial() {
    auto* battle = engine::FindObjectOfType<BattleLevelController>();
    // A scene without a battle controller gets no helper object at all.
    if (!battle) return;
    auto* helper = engine::GameObject::Create("FTUEHelperBattle")->AddComponent<FTUEHelperBattle>();
    // The button is read once, here, so the HUD must already hold it. Without a HUD the helper is
    // still registered, with its button left as it was.
    if (BattleSceneUIController* hud = engine::FindObjectOfType<BattleSceneUIController>()) helper->toFightButton = hud->startBattleButton;
    battle->ftueHelperBattle = helper;
}
