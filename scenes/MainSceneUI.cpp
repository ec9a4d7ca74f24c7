/*
 * Builds the main canvas and fills MenuUI, the registry through which other code reaches the
 * screens. Small helpers make the coins, level, frame counter, tap hint and withdrawal button
 * here, while larger screens come from their own builders. AddScreen gives the coins and level
 * screens a common shape: an outer object with the component and a child holding what is seen.
 * Labels filled in at run time start empty.
 */
#include "scenes/MainSceneUI.h"

#include <string>

#include "arena/ArenaRewardUI.h"
#include "edition/ButtonTixian.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "foundation/CoinsUI.h"
#include "foundation/FPSCounter.h"
#include "foundation/LevelUI.h"
#include "foundation/MenuUI.h"
#include "foundation/Scaler.h"
#include "foundation/ScreenColors.h"
#include "foundation/SettingsUI.h"
#include "foundation/TutorialController.h"
#include "foundation/TutorialItem.h"
#include "platform/SortingOrders.h"
#include "scenes/ArenaEndScreensUI.h"
#include "scenes/EndScreensUI.h"
#include "scenes/PassiveScreenUI.h"
#include "scenes/SettingsScreenUI.h"
#include "services/GlobalDate.h"
#include "engine/ui/UIBuilder.h"

namespace {

namespace w = engine::ui::UIBuilder;
using engine::Color;
using engine::ui::RectTransform;

// above the 3D view, below the advertisements (900) and the curtain (1000)
const Color kPlate{0.1f, 0.14f, 0.28f, 0.55f};
// Light and almost opaque, which is why the hint's label is given the dark text colour.
const Color kHintPlate{1.0f, 0.97f, 0.88f, 0.92f};
const Color kWithdrawRed = Color::FromHex("#E8423A");

// The screens only show: touches go through them to the scene.
using w::PassThrough;

// A screen object filling the canvas, with its content rectangle.
template <class Screen>
Screen* AddScreen(const std::string& name, engine::Transform* canvas, RectTransform*& content) {
    // The component goes on the outer object and its content on a child, so switching the content
    // off leaves the component's own object active. The content reference is an output: callers
    // pass a null pointer and hang their widgets under the rectangle they get back.
    RectTransform* screen = w::FullRect(name, canvas);
    auto* component = screen->gameObject()->AddComponent<Screen>();
    content = w::FullRect("Content", screen);
    component->content = content->gameObject();
    return component;
}

Harlix::UI::CoinsUI* AddCoins(engine::Transform* canvas) {
    RectTransform* content = nullptr;
    auto* coins = AddScreen<Harlix::UI::CoinsUI>("CoinsUI", canvas, content);
    RectTransform* plate = w::Rect("CoinsPlate", content, {0.15f, 0.93f}, {0.15f, 0.93f}, {280, 100});
    PassThrough(w::Panel(plate, kPlate));
    RectTransform* icon = w::Placed("CoinIcon", plate, {0.0f, 0.5f}, {96, 96}, {40, 0});
    engine::ui::Image* coin = PassThrough(w::Panel(icon, Color::white));
    coin->sprite = engine::ui::Sprites::Coin();
    coin->type = engine::ui::Image::Type::Simple;
    // Starts at 30% of the plate's 280 units, 84 in, leaving the left side to the coin.
    RectTransform* number = w::Rect("CoinsText", plate, {0.3f, 0.0f}, {1.0f, 1.0f}, {-20, 0});
    coins->coinsText = PassThrough(w::Label(number, "", w::TextSize::Body));
    return coins;
}

Harlix::UI::LevelUI* AddLevel(engine::Transform* canvas) {
    RectTransform* content = nullptr;
    auto* level = AddScreen<Harlix::UI::LevelUI>("LevelUI", canvas, content);
    RectTransform* plate = w::Rect("LevelPlate", content, {0.5f, 0.93f}, {0.5f, 0.93f}, {420, 110});
    PassThrough(w::Panel(plate, kPlate));
    level->levelText = PassThrough(w::Label(w::FullRect("LevelText", plate), "", w::TextSize::Body));
    // The {0} marks where the level number goes; the label stays blank until LevelUI writes it.
    level->levelFormat = "Level {0}";
    return level;
}

// Not built through AddScreen: it has no content child, and MenuUI keeps no pointer to it. The
// component and its label share one object.
void AddFrameCounter(engine::Transform* canvas) {
    RectTransform* rect = w::Rect("FPSCounter", canvas, {0.93f, 0.975f}, {0.93f, 0.975f}, {120, 60});
    rect->gameObject()->AddComponent<Harlix::UI::FPSCounter>()->counterText = PassThrough(w::Label(rect, "", w::TextSize::Small));
}

// The tap hint shown when a level opens: a soft plate with its text and a pulsing ring for the finger.
void AddTapHints(engine::Transform* canvas) {
    RectTransform* root = w::FullRect("TutorialController", canvas);
    auto* controller = root->gameObject()->AddComponent<Harlix::UI::TutorialController>();
    RectTransform* hint = w::Rect("TapHint", root, {0.5f, 0.4f}, {0.5f, 0.4f}, {760, 130});
    PassThrough(w::Panel(hint, kHintPlate));
    PassThrough(w::Label(w::Rect("Text", hint, {0.18f, 0.0f}, {1.0f, 1.0f}), "点击屏幕开始", w::TextSize::Body, ScreenColors::DarkText));
    // Anchored at 10% of the 760-unit plate, 76 in, while the text begins at 18%, about 137 in,
    // which leaves the ring room to grow.
    RectTransform* ring = w::Rect("Finger", hint, {0.1f, 0.5f}, {0.1f, 0.5f}, {96, 96});
    engine::ui::Image* circle = PassThrough(w::Panel(ring, Color::FromHex("#FFB437")));
    circle->sprite = engine::ui::Sprites::Ring();
    circle->type = engine::ui::Image::Type::Simple;
    auto* pulse = ring->gameObject()->AddComponent<Scaler>();
    // Scales the 96-unit ring between about 82 and 106 units.
    pulse->minMaxScale = {0.85f, 1.1f};
    pulse->scaleTime = {0.35f, 0.45f};
    // The controller knows its hints through this list, so another hint needs its own TutorialItem
    // added here.
    controller->tutorialItems.emplace_back(hint->gameObject()->AddComponent<Harlix::UI::TutorialItem>());
}

// The withdrawal button of the red-packet channel, under the gear; it shows itself only while the
// red packets are on and takes over its button's clicks.
void AddWithdrawalButton(engine::Transform* canvas) {
    // On other channels nothing is created, so no hidden button is left on the canvas.
    if (GlobalDate::gameChannel != GlobalDate::Channel::OPPOSD) return;
    RectTransform* rect = w::Rect("ButtonTixian", canvas, {0.9f, 0.85f}, {0.9f, 0.85f}, {190, 110});
    // The empty handler is a placeholder for the component added next. The button has to be made
    // first, as that component works on the button of its own object.
    w::MakeButton(rect, "提现", kWithdrawRed, [] {});
    rect->gameObject()->AddComponent<HongbaoStarter::ButtonTixian>();
}

}  // namespace

// Creates the canvas and its MenuUI first, since every builder below needs the canvas as parent
// and some need the menu as well.
void BuildMainSceneUI() {
    engine::GameObject* canvas = w::ScreenCanvas("MenuUI", platform::SortingOrders::Screens);
    auto* menu = canvas->AddComponent<MenuUI>();
    // the end screens and the settings screen join the registry as they are built
    menu->coinsUI = AddCoins(canvas->transform());
    menu->levelUI = AddLevel(canvas->transform());
    AddFrameCounter(canvas->transform());
    AddTapHints(canvas->transform());
    menu->settingsUI = BuildSettingsScreen(canvas->transform());
    // These two builders take the menu itself and register their screens in it, unlike those that
    // return one screen to be stored here.
    BuildEndScreens(*menu, canvas->transform());
    BuildArenaEndScreens(*menu, canvas->transform());
    menu->passiveUI = BuildPassiveScreen(canvas->transform());
    menu->_arenaRewardUI = BuildArenaRewardScreen(canvas->transform());
    AddWithdrawalButton(canvas->transform());
}
