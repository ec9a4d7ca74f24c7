/*
 * Builds the testers' tools in code: a strip of buttons on the left edge and the panels they or a
 * key open. Most tools follow one pattern: a root that stays active carries the component, and a
 * child panel, built complete and then hidden, is what gets shown. Button handlers are bound to
 * their target through WhileAlive or a checked Ref, so a press after the target is gone does
 * nothing. The developer panel differs: it lives on its own canvas and is handed to the
 * advertisement facade, which must already exist.
 */
#include "scenes/DeveloperToolsUI.h"

#include <memory>
#include <string>

#include "edition/GMPlanel.h"
#include "edition/MultiTap5Button.h"
#include "edition/QAConsole.h"
#include "edition/QaConsoleButtonPart.h"
#include "edition/QaConsoleController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "foundation/GameEvent.h"
#include "foundation/GameEventListeners.h"
#include "foundation/MenuUI.h"
#include "foundation/ScreenColors.h"
#include "platform/SortingOrders.h"
#include "services/NativeAdManger.h"
#include "tutorial/FTUEController.h"
#include "tutorial/TutorialFinger.h"

namespace {

namespace w = engine::ui::UIBuilder;
using engine::Color;
using engine::ui::RectTransform;
using w::PassThrough;
using w::WhileAlive;

const Color kToolButton = Color::FromHex("#3B4A6B");
const Color kAction = Color::FromHex("#4C8DF6");
const Color kHint{0.55f, 0.6f, 0.68f, 1.0f};

// A button of the strip along the left edge, from the top down.
RectTransform* StripSlot(const std::string& name, engine::Transform* parent, int slot) {
    // Slots 0, 1 and 2 sit at 0.80, 0.74 and 0.68 of the parent's height. Two tools given the same
    // slot would cover each other.
    return w::Placed(name, parent, {0.0f, 0.8f - 0.06f * static_cast<float>(slot)}, {150, 96}, {95, 0});
}

// A label on a light panel: dark, without outline, and touches go through it.
engine::ui::Text* PanelLabel(RectTransform* rect, const std::string& text, w::TextSize size, const Color& color = ScreenColors::DarkText) {
    engine::ui::Text* label = PassThrough(w::Label(rect, text, size, color));
    label->outlineWidth = 0.0f;
    return label;
}

// A white box for typing, with its hint while empty.
engine::ui::InputField* AddTextInput(const std::string& name, RectTransform* parent, float y, const std::string& hint) {
    // The y is measured from the parent's top edge, so callers pass negative values to place the
    // box inside the panel.
    RectTransform* rect = w::Placed(name, parent, {0.5f, 1.0f}, {600, 110}, {0.0f, y});
    w::Panel(rect, Color::white);
    auto* field = rect->gameObject()->AddComponent<engine::ui::InputField>();
    // The text and its hint share one rectangle, inset by 20 on the left and right, so typed
    // characters begin where the hint stood. Both let touches through to the white box that
    // carries the field.
    field->textComponent = PanelLabel(w::Rect("Text", rect, {0.0f, 0.0f}, {1.0f, 1.0f}, {-40, 0}), "", w::TextSize::Body);
    field->placeholder = PanelLabel(w::Rect("Placeholder", rect, {0.0f, 0.0f}, {1.0f, 1.0f}, {-40, 0}), hint, w::TextSize::Body, kHint);
    return field;
}

// A modal panel over a backdrop that stops touches to the game behind it.
RectTransform* AddModalPanel(RectTransform* screen, glm::vec2 size, const std::string& title) {
    w::Panel(screen, ScreenColors::Backdrop, false);
    RectTransform* panel = w::Placed("Panel", screen, {0.5f, 0.5f}, size, {0.0f, 0.0f});
    w::Panel(panel, ScreenColors::Panel);
    PanelLabel(w::Placed("Title", panel, {0.5f, 1.0f}, {600, 110}, {0.0f, -70.0f}), title, w::TextSize::Title);
    return panel;
}

// The button at the panel's foot that hides what shows the panel.
void AddCloseButton(const std::string& name, RectTransform* panel, const Color& color, engine::GameObject* shown) {
    // The object passed in should be the one that carries the backdrop, not the panel alone: if
    // only the panel were hidden, the backdrop would stay and keep taking the touches.
    w::MakeButton(w::Placed(name, panel, {0.5f, 0.0f}, {420, 110}, {0.0f, 80.0f}), "关闭", color,
                  [shown = engine::Ref<engine::GameObject>(shown)] {
                      if (shown) shown->SetActive(false);
                  });
}

// The level console: its strip button opens a panel where a typed number becomes the shown level.
void AddLevelConsole(engine::Transform* canvas) {
    RectTransform* root = w::FullRect("QAConsole", canvas);
    auto* console = root->gameObject()->AddComponent<QAConsole>();
    // The handler is empty, so a press does nothing by itself. The button is handed to the
    // QAConsole component, and the same goes for the load button below.
    console->showQAConsoleButton = w::MakeButton(StripSlot("OpenConsole", root, 0), "关卡", kToolButton, [] {});

    RectTransform* panel = w::Placed("qaPanel", root, {0.5f, 0.72f}, {720, 330}, {40.0f, 0.0f});
    w::Panel(panel, ScreenColors::Panel);
    // Only this child is shown and hidden. The root also holds the strip button, so hiding the
    // root would take away the way to open the panel again.
    console->qaPanel = panel->gameObject();
    console->levelInputField = AddTextInput("levelInputField", panel, -90.0f, "输入关卡");
    console->loadLevelButton = w::MakeButton(w::Placed("LoadLevel", panel, {0.5f, 0.0f}, {420, 110}, {0.0f, 85.0f}), "设置关卡", kAction, [] {});
    panel->gameObject()->SetActive(false);
}

// One row of the quality-assurance panel: its button on the left, what it does on the right.
QaConsoleButtonPart* AddConsoleRow(RectTransform* panel, int row, const std::string& handlerName, const std::string& label,
                                   const std::string& description, std::function<void()> onClick) {
    // Row centres step down by 112, which leaves 12 between rows 100 high: row 0 is at -190 and
    // row 10 at -1310. In the 1540 high panel the close button is centred at -1460 and reaches up
    // to -1405, so a twelfth row, at -1422, would run into it. Adding one needs a taller panel or
    // a smaller step.
    RectTransform* rect = w::Placed(handlerName + "Row", panel, {0.5f, 1.0f}, {880, 100}, {0.0f, -190.0f - 112.0f * static_cast<float>(row)});
    auto* part = rect->gameObject()->AddComponent<QaConsoleButtonPart>();
    part->clickButton = w::MakeButton(w::Rect(handlerName, rect, {0.0f, 0.0f}, {0.34f, 1.0f}), "", kAction, std::move(onClick));
    // MakeButton returns the button and not its label, so the label is looked up among the
    // children. The button was made with an empty text, and Init below is given the real one.
    part->buttonText = part->clickButton->gameObject()->GetComponentInChildren<engine::ui::Text>();
    engine::ui::Text* about = PanelLabel(w::Rect("Description", rect, {0.38f, 0.0f}, {1.0f, 1.0f}), "", w::TextSize::Small);
    about->alignment = engine::ui::TextAnchor::MiddleLeft;
    // A long description shrinks to fit its column, from the normal small size down to 30 at the
    // least.
    about->resizeTextForBestFit = true;
    about->resizeTextMinSize = 30;
    about->resizeTextMaxSize = w::FontSize(w::TextSize::Small);
    part->descriptionText = about;
    // Init gets only the two strings, so the button, its label and the description field have to
    // be set before this call.
    part->Init(label, description);
    return part;
}

// The hide/show switch of the panel fades the main menu's interface.
std::shared_ptr<DataSystem::GameEvent> MenuVisibilityChannel() {
    // The channel is shared by the panel's controller and the menu's listener, so it lives as long
    // as either holds it. The menu is looked up once, here: if there is none yet, the channel
    // comes back without a listener and raising it changes nothing on screen.
    auto channel = std::make_shared<DataSystem::GameEvent>();
    channel->MethodToCall = "OnShowUI";
    if (MenuUI* menu = engine::FindObjectOfType<MenuUI>()) {
        // The menu may already have a canvas group, so an existing one is reused. The listener
        // keeps it as a Ref and tests it before each use, since the group can be destroyed while
        // the channel lives on.
        engine::Ref<engine::ui::CanvasGroup> group(menu->gameObject()->GetOrAddComponent<engine::ui::CanvasGroup>());
        auto* listener = menu->gameObject()->AddComponent<DataSystem::GameEventListeners>();
        listener->Event = channel;
        listener->OnRaiseFloat.Add([group](float alpha) {
            if (group) group->alpha = alpha;
        });
    }
    return channel;
}

// The quality-assurance panel, shown by the Z key.
void AddQaConsole(engine::Transform* canvas) {
    // The controller sits on the root, which stays active, and not on the content below, which is
    // hidden. A component on an inactive object gets no updates and could not react to the key
    // that shows the panel.
    RectTransform* root = w::FullRect("QaConsoleController", canvas);
    auto* controller = root->gameObject()->AddComponent<QaConsoleController>();
    controller->OnShowUI = MenuVisibilityChannel();
    controller->hideTutorialFingers = [] {
        // The tutorial is looked up on each call, so it may start or end after the tools are
        // built. The two fingers are tested separately because either can be missing.
        FTUEController* tutorial = FTUEController::Instance();
        if (!tutorial) return;
        if (tutorial->ftueFingerUI) TutorialFinger::HideObject(tutorial->ftueFingerUI->transform());
        if (tutorial->ftueFingerWorld) TutorialFinger::HideObject(tutorial->ftueFingerWorld->transform());
    };

    RectTransform* content = w::FullRect("QaConsole", root);
    controller->content = content;
    RectTransform* panel = AddModalPanel(content, {960, 1540}, "测试面板");
    struct Row {
        const char* handler;
        const char* label;
        const char* description;
        void (QaConsoleController::*action)();
    };
    // The order here is the order on screen. The first string becomes the button's object name and
    // has to match the method beside it, because scripts find the button by that name. The last
    // label is empty since that button's text object is handed to the controller further down.
    const Row rows[] = {
        {"Generate1RandomCharacter", "生成1个", "随机生成1个角色", &QaConsoleController::Generate1RandomCharacter},
        {"Generate10RandomCharacters", "生成10个", "随机生成10个角色", &QaConsoleController::Generate10RandomCharacters},
        {"Win", "胜利", "本场战斗判为胜利", &QaConsoleController::Win},
        {"Lose", "失败", "本场战斗判为失败", &QaConsoleController::Lose},
        {"LoadBattleScene", "战斗", "进入战斗关卡", &QaConsoleController::LoadBattleScene},
        {"LoadMergeScene", "合成", "回到合成关卡", &QaConsoleController::LoadMergeScene},
        {"OpenCharactersMergeInventory", "角色栏", "同时按O键：解锁角色栏", &QaConsoleController::OpenCharactersMergeInventory},
        {"SkipTutorial", "跳过教程", "结束教程，回到合成关卡", &QaConsoleController::SkipTutorial},
        {"AdddItemsToInventory", "加物品", "物品栏每种物品各加1个", &QaConsoleController::AdddItemsToInventory},
        {"AddArean", "加积分", "竞技场积分加100", &QaConsoleController::AddArean},
        {"HideOrShowUI", "", "隐藏或显示界面", &QaConsoleController::HideOrShowUI},
    };
    int index = 0;
    for (const Row& row : rows) {
        QaConsoleButtonPart* part = AddConsoleRow(panel, index++, row.handler, row.label, row.description, WhileAlive(controller, row.action));
        // The row is recognised by its action and not by its index, so rows can be reordered
        // without breaking this link.
        if (row.action == &QaConsoleController::HideOrShowUI) controller->text = part->buttonText;
    }
    AddCloseButton("HideQaConsole", panel, ScreenColors::Close, content->gameObject());
    content->gameObject()->SetActive(false);
}

// The developer panel, shown by the advertisement facade over everything, as its dialogs are.
void AddDeveloperPanel() {
    engine::Transform* canvas = w::ScreenCanvas("GMPlanelCanvas", platform::SortingOrders::Dialogs)->transform();
    RectTransform* screen = w::FullRect("GMPlanel", canvas);
    auto* gm = screen->gameObject()->AddComponent<GMPlanel>();
    RectTransform* panel = AddModalPanel(screen, {860, 740}, "开发者面板");
    // The field and the two buttons below it are centred at -210, -350 and -490. Each is 110 high,
    // which leaves 30 between them.
    gm->level = AddTextInput("level", panel, -210.0f, "关卡数");
    w::MakeButton(w::Placed("SkipLevel", panel, {0.5f, 1.0f}, {600, 110}, {0.0f, -350.0f}), "跳到该关", kAction, WhileAlive(gm, &GMPlanel::SkipLevel));
    w::MakeButton(w::Placed("CleanUp", panel, {0.5f, 1.0f}, {600, 110}, {0.0f, -490.0f}), "清除存档", ScreenColors::Close,
                  WhileAlive(gm, &GMPlanel::CleanUp));
    AddCloseButton("CloseGMPlanel", panel, kToolButton, screen->gameObject());
    screen->gameObject()->SetActive(false);
    // The facade gets the whole screen object with its backdrop, not just the panel, so showing it
    // also blocks the game behind.
    NativeAdManger::Instance()->GM = screen->gameObject();
}

// The advertisement facade's entry to the developer panel.
void AddDeveloperPanelEntry(engine::Transform* canvas) {
    // The button calls the facade and not the panel, so it can be made before the panel exists.
    w::MakeButton(StripSlot("OpenGM", canvas, 1), "GM", kToolButton, WhileAlive(NativeAdManger::Instance(), &NativeAdManger::OpenGM));
}

// Ten quick taps ask the publisher's SDK for its debug dialog.
void AddDebugDialogButton(engine::Transform* canvas) {
    RectTransform* rect = StripSlot("MultiTap5Button", canvas, 2);
    // The plate comes before the button component and the label, giving the button a surface to
    // touch and the label something to paint over.
    w::Panel(rect, kToolButton);
    auto* button = rect->gameObject()->AddComponent<MultiTap5Button>();
    button->onClick.Add(WhileAlive(button, &MultiTap5Button::OnClick));
    w::Label(w::FullRect("Label", rect), "SDK", w::TextSize::Body);
}

}  // namespace

// Buttons carry their handler's name so scripts can name them. The quality-assurance panel comes
// after the strip, so its backdrop covers the strip while it shows.
void BuildDeveloperToolsUI() {
    engine::Transform* canvas = w::ScreenCanvas("DeveloperTools", platform::SortingOrders::DeveloperTools)->transform();
    AddLevelConsole(canvas);
    AddDeveloperPanelEntry(canvas);
    AddDebugDialogButton(canvas);
    AddQaConsole(canvas);
    AddDeveloperPanel();
}
