#include "platform/OverlayAdPresenter.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace platform {

namespace w = engine::ui::UIBuilder;

namespace {

const engine::Color kShade{0.05f, 0.07f, 0.12f, 0.92f};
const engine::Color kFrame{1.0f, 0.85f, 0.3f, 0.95f};
const engine::Color kCloseButton{0.85f, 0.3f, 0.3f, 1.0f};

std::string CountdownText(float seconds) {
    return "广告剩余 " + std::to_string(static_cast<int>(std::ceil(std::max(seconds, 0.0f)))) + " 秒";
}

}  // namespace

void RewardedAdOverlay::Update() {
    secondsLeft -= engine::Time::unscaledDeltaTime();
    if (countdown) countdown->text = CountdownText(secondsLeft);
    if (secondsLeft <= 0.0f) End(0);
}

void RewardedAdOverlay::End(int result) {
    if (!done) return;
    auto callback = std::move(done);
    done = nullptr;
    engine::Destroy(gameObject());
    callback(result);
}

engine::Transform* OverlayAdPresenter::Root() {
    if (!root_) {
        engine::GameObject* canvas = w::ScreenCanvas("PublisherOverlay", 1000);
        engine::DontDestroyOnLoad(canvas);
        root_ = canvas;
    }
    return root_->transform();
}

void OverlayAdPresenter::ShowAd(const std::string& position, const std::string& kind, std::function<void(int)> done) {
    if (kind != "rewarded") {
        // an interstitial closes at once
        done(0);
        return;
    }
    engine::BuildScope scope;
    engine::ui::RectTransform* panel = w::FullRect("RewardedAd " + position, Root());
    w::Panel(panel, kShade, false);
    auto* overlay = panel->gameObject()->AddComponent<RewardedAdOverlay>();
    overlay->secondsLeft = rewardedSeconds_;
    overlay->done = std::move(done);
    w::Label(w::Rect("Title", panel, {0.5f, 0.62f}, {0.5f, 0.62f}, {900, 160}), "视频广告", 96, kFrame);
    overlay->countdown = w::Label(w::Rect("Countdown", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 120}),
                                  CountdownText(rewardedSeconds_), 64);
    engine::Ref<RewardedAdOverlay> ref(overlay);
    w::MakeButton(w::Rect("Close", panel, {0.5f, 0.3f}, {0.5f, 0.3f}, {420, 140}), "关闭", kCloseButton, [ref] {
        if (ref) ref->CloseEarly();
    });
}

void OverlayAdPresenter::ShowView(const std::string& position, const std::string& kind, engine::ui::RectTransform* area) {
    HideView(position);
    engine::BuildScope scope;
    engine::ui::RectTransform* frame = nullptr;
    if (area) {
        frame = w::FullRect("View " + position, area);
    } else if (kind == "banner") {
        frame = w::Rect("View " + position, Root(), {0.0f, 0.0f}, {1.0f, 0.0f}, {0, 150});
        frame->SetAnchoredPosition({0, 75});
    } else if (kind == "push") {
        frame = w::Placed("View " + position, Root(), {1.0f, 0.5f}, {220, 320}, {-130, 0});
    } else {
        frame = w::Placed("View " + position, Root(), {0.5f, 0.0f}, {900, 300}, {0, 400});
    }
    w::Panel(frame, kFrame);
    engine::ui::RectTransform* inner = w::Rect("Inner", frame, {0, 0}, {1, 1}, {-16, -16});
    w::Panel(inner, kShade);
    w::Label(w::FullRect("Label", inner), kind + " 广告位 · " + position, 36);
    views_[position] = frame->gameObject();
}

void OverlayAdPresenter::HideView(const std::string& position) {
    auto it = views_.find(position);
    if (it == views_.end()) return;
    if (it->second) engine::Destroy(it->second.Get());
    views_.erase(it);
}

void OverlayAdPresenter::ShowPage(const std::string& title, const std::string& address) {
    engine::BuildScope scope;
    engine::ui::RectTransform* panel = w::FullRect("Page " + title, Root());
    w::Panel(panel, kShade, false);
    w::Label(w::Rect("Title", panel, {0.5f, 0.7f}, {0.5f, 0.7f}, {900, 140}), title, 72, kFrame);
    w::Label(w::Rect("Address", panel, {0.5f, 0.55f}, {0.5f, 0.55f}, {980, 200}), address, 40);
    engine::Ref<engine::GameObject> page(panel->gameObject());
    w::MakeButton(w::Rect("Close", panel, {0.5f, 0.3f}, {0.5f, 0.3f}, {420, 140}), "关闭", kCloseButton, [page] {
        if (page) engine::Destroy(page.Get());
    });
}

}  // namespace platform
