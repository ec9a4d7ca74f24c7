#include "scenes/BootScene.h"

#include <optional>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "foundation/FaderBottleAnimation.h"
#include "foundation/LoadingSceneController.h"
#include "foundation/ScreenColors.h"
#include "platform/SortingOrders.h"
#include "scenes/SceneCurtain.h"
#include "scenes/SceneNames.h"
#include "services/NativeAdManger.h"

namespace {

namespace w = engine::ui::UIBuilder;
using engine::Color;
using engine::ui::RectTransform;

const Color kSky = Color::FromHex("#5CA8F2");
const Color kBarBack{0.1f, 0.16f, 0.3f, 0.85f};
const Color kBarFill = Color::FromHex("#FFB437");
const Color kGreen = Color::FromHex("#4CC25A");
const Color kRed = Color::FromHex("#E8574A");

// The bottle curtain, open: it covers the switch into the main scene, whose curtain starts closed.
void AddBottleCurtain(LoadingSceneController& controller, engine::Transform* parent) {
    FaderBottleAnimation* animation = BuildBottleCurtain(parent, {0.3f, 0.6f});
    animation->HideImmediately();
    controller.fadeAnim = animation;
}

// The loading page: sky, title, progress bar and its label; the curtain closes over it.
void AddLoadingPage(LoadingSceneController& controller) {
    engine::GameObject* canvas = w::ScreenCanvas("LoadingCanvas", platform::SortingOrders::LoadingPage);
    RectTransform* page = w::FullRect("Background", canvas->transform());
    w::Panel(page, kSky, false);
    w::Label(w::Rect("Title", page, {0.5f, 0.62f}, {0.5f, 0.62f}, {1000, 220}), "Barrel Brawl", w::TextSize::Title,
             Color::FromHex("#FFE27A"));

    RectTransform* bar = w::Rect("LoadingBar", page, {0.5f, 0.2f}, {0.5f, 0.2f}, {780, 64});
    w::Panel(bar, kBarBack);
    RectTransform* fillRect = w::Rect("Fill", bar, {0, 0}, {1, 1}, {-14, -14});
    engine::ui::Image* fill = w::Panel(fillRect, kBarFill, false);
    fill->type = engine::ui::Image::Type::Filled;
    fill->fillMethod = engine::ui::Image::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    controller.loadingFillImage = fill;
    controller.loadingText = w::Label(w::Rect("LoadingText", page, {0.5f, 0.14f}, {0.5f, 0.14f}, {780, 90}), "正在加载", w::TextSize::Body);

    AddBottleCurtain(controller, canvas->transform());
}

// A dialog button: named after its handler, so that a script can find and press it.
struct DialogButton {
    std::string name;
    std::string text;
    Color colour;
    std::function<void()> onClick;
};

// A rounded dialog with a message and one or two buttons, hidden until asked for.
engine::GameObject* AddDialog(RectTransform* parent, const std::string& name, const std::string& message,
                              DialogButton first, std::optional<DialogButton> second = std::nullopt) {
    RectTransform* shade = w::FullRect(name, parent);
    w::Panel(shade, ScreenColors::Backdrop, false);
    RectTransform* box = w::Rect("Box", shade, {0.5f, 0.5f}, {0.5f, 0.5f}, {860, 560});
    w::Panel(box, ScreenColors::Panel);
    w::Label(w::Rect("Message", box, {0.5f, 0.68f}, {0.5f, 0.68f}, {760, 200}), message, w::TextSize::Body,
             ScreenColors::DarkText);
    const auto add = [box](DialogButton& button, float x) {
        w::MakeButton(w::Rect(button.name, box, {x, 0.22f}, {x, 0.22f}, {340, 130}), button.text, button.colour,
                      std::move(button.onClick));
    };
    add(first, second ? 0.27f : 0.5f);
    if (second) add(*second, 0.73f);
    shade->gameObject()->SetActive(false);
    return shade->gameObject();
}

// The toast: a rounded dark strip with its text, rising from the lower middle of the screen.
engine::GameObject* MakeTip(engine::Transform* parent, const std::string& text) {
    RectTransform* tip = w::Placed("Tip", parent, {0.5f, 0.5f}, {900, 110}, {0.0f, 0.0f});
    w::Panel(tip, {0.1f, 0.12f, 0.2f, 0.9f});
    w::Label(w::FullRect("Text", tip), text, w::TextSize::Body);
    return tip->gameObject();
}

// A canvas inside the facade's own that paints at its own place in the sorting orders.
RectTransform* Layer(const std::string& name, RectTransform* root, int sortingOrder) {
    engine::GameObject* layer = w::ScreenCanvas(name, sortingOrder, root);
    layer->GetComponent<engine::ui::Canvas>()->overrideSorting = true;
    auto* rect = static_cast<RectTransform*>(layer->transform());
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    return rect;
}

// The advertisement facade with its canvas: the push view's area, the dialogs (exit, thanks) with
// the native advertisement's area above their shade, and the toasts. It keeps itself across scene
// loads; a developer run gives it the developer panel.
void AddNativeAdManger() {
    engine::GameObject* canvas = w::ScreenCanvas("NativeAdManger", platform::SortingOrders::Overlays);
    auto* ads = canvas->AddComponent<NativeAdManger>();
    RectTransform* root = static_cast<RectTransform*>(canvas->transform());
    ads->m_push = w::Placed("m_push", root, {1.0f, 0.55f}, {220, 320}, {-130, 0});
    RectTransform* dialogs = Layer("Dialogs", root, platform::SortingOrders::Dialogs);
    ads->exitPanel = AddDialog(dialogs, "exitPanel", "确定要退出游戏吗？",
                               {"OnCloseGame", "退出", kRed, w::WhileAlive(ads, &NativeAdManger::OnCloseGame)},
                               DialogButton{"OnCloseExit", "继续游戏", kGreen, w::WhileAlive(ads, &NativeAdManger::OnCloseExit)});
    ads->agaginPanel = AddDialog(dialogs, "agaginPanel", "感谢观看！",
                                 {"CloseAgainPanel", "好的", kGreen, w::WhileAlive(ads, &NativeAdManger::CloseAgainPanel)});
    ads->ysPlane = w::Placed("ysPlane", dialogs, {0.5f, 0.0f}, {900, 300}, {0, 400});
    ads->tipParent = Layer("Tips", root, platform::SortingOrders::Toasts);
    ads->p_tip = MakeTip;
}

}  // namespace

void BuildBootScene(engine::Scene&) {
    w::EnsureEventSystem();
    AddNativeAdManger();
    auto* controller = engine::GameObject::Create("LoadingSceneController")->AddComponent<LoadingSceneController>();
    controller->loadingStopPoint = {0.3f, 0.6f, 0.8f};
    controller->loadingMoveTiime = 0.2f;
    controller->loadingStopPointWaitTine = {0.1f, 0.3f};
    controller->sceneLoadName = SceneNames::Main;
    controller->loadingTextLocCode = "loading";
    controller->sdkInitTimeout = 10.0f;
    AddLoadingPage(*controller);
}
