#include "scenes/BootScene.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "foundation/FaderBottleAnimation.h"
#include "foundation/LoadingSceneController.h"
#include "foundation/ScreenColors.h"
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
const Color kPanel = Color::FromHex("#FFF4DC");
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
    engine::GameObject* canvas = w::ScreenCanvas("LoadingCanvas", 0);
    RectTransform* page = w::FullRect("Background", canvas->transform());
    w::Panel(page, kSky, false);
    w::Label(w::Rect("Title", page, {0.5f, 0.62f}, {0.5f, 0.62f}, {1000, 220}), "Barrel Brawl", 120,
             Color::FromHex("#FFE27A"));

    RectTransform* bar = w::Rect("LoadingBar", page, {0.5f, 0.2f}, {0.5f, 0.2f}, {780, 64});
    w::Panel(bar, kBarBack);
    RectTransform* fillRect = w::Rect("Fill", bar, {0, 0}, {1, 1}, {-14, -14});
    engine::ui::Image* fill = w::Panel(fillRect, kBarFill, false);
    fill->type = engine::ui::Image::Type::Filled;
    fill->fillMethod = engine::ui::Image::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    controller.loadingFillImage = fill;
    controller.loadingText = w::Label(w::Rect("LoadingText", page, {0.5f, 0.14f}, {0.5f, 0.14f}, {780, 90}), "正在加载", 52);

    AddBottleCurtain(controller, canvas->transform());
}

// A rounded dialog with a message and two buttons, hidden until asked for.
engine::GameObject* AddDialog(RectTransform* parent, const std::string& name, const std::string& message,
                              const std::string& yes, std::function<void()> onYes, const std::string& no,
                              std::function<void()> onNo) {
    RectTransform* shade = w::FullRect(name, parent);
    w::Panel(shade, {0.0f, 0.0f, 0.0f, 0.55f}, false);
    RectTransform* box = w::Rect("Box", shade, {0.5f, 0.5f}, {0.5f, 0.5f}, {860, 560});
    w::Panel(box, kPanel);
    w::Label(w::Rect("Message", box, {0.5f, 0.68f}, {0.5f, 0.68f}, {760, 200}), message, 56, ScreenColors::DarkText);
    w::MakeButton(w::Rect("Yes", box, {0.27f, 0.22f}, {0.27f, 0.22f}, {340, 130}), yes, kRed, std::move(onYes));
    if (onNo) w::MakeButton(w::Rect("No", box, {0.73f, 0.22f}, {0.73f, 0.22f}, {340, 130}), no, kGreen, std::move(onNo));
    shade->gameObject()->SetActive(false);
    return shade->gameObject();
}

// The toast: a rounded dark strip with its text, rising from the lower middle of the screen.
engine::GameObject* MakeTip(engine::Transform* parent, const std::string& text) {
    RectTransform* tip = w::Placed("Tip", parent, {0.5f, 0.5f}, {900, 110}, {0.0f, 0.0f});
    w::Panel(tip, {0.1f, 0.12f, 0.2f, 0.9f});
    w::Label(w::FullRect("Text", tip), text, 44);
    return tip->gameObject();
}

// The advertisement facade with its canvas: areas, the exit dialog, the again panel and the toast.
// It keeps itself across scene loads; a developer run gives it the developer panel.
void AddNativeAdManger() {
    engine::GameObject* canvas = w::ScreenCanvas("NativeAdManger", 900);
    auto* ads = canvas->AddComponent<NativeAdManger>();
    RectTransform* root = static_cast<RectTransform*>(canvas->transform());
    ads->ysPlane = w::Placed("ysPlane", root, {0.5f, 0.0f}, {900, 300}, {0, 400});
    ads->m_push = w::Placed("m_push", root, {1.0f, 0.55f}, {220, 320}, {-130, 0});
    engine::Ref<NativeAdManger> ref(ads);
    ads->exitPanel = AddDialog(root, "exitPanel", "确定要退出游戏吗？", "退出", [ref] {
        if (ref) ref->OnCloseGame();
    }, "继续游戏", [ref] {
        if (ref) ref->OnCloseExit();
    });
    ads->agaginPanel = AddDialog(root, "agaginPanel", "感谢观看！", "好的", [ref] {
        if (ref) ref->CloseAgainPanel();
    }, "", nullptr);
    ads->tipParent = w::FullRect("Tips", root);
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
