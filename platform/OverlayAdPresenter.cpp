/*
 * Shows rewarded advertisements, cards and pages over the game. Overlays, and cards given no area,
 * share one canvas that Root builds on first use; a page is left to OpenPagePanel. ShowAd hands
 * the caller's callback to a RewardedAdOverlay, which ends through End with 0 when the countdown
 * runs out or 1 when the player closes it. ShowView and HideView track the cards by position in
 * views_.
 */
#include "platform/OverlayAdPresenter.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "platform/AdCard.h"
#include "platform/PagePanel.h"
#include "platform/PublisherLook.h"
#include "platform/SortingOrders.h"

namespace platform {

namespace w = engine::ui::UIBuilder;

namespace {

// Rounds up, so 4.2 seconds left reads 5 and 0 appears only once the time is used up. A last frame
// that overshoots below zero also reads 0.
std::string CountdownText(float seconds) {
    return "广告剩余 " + std::to_string(static_cast<int>(std::ceil(std::max(seconds, 0.0f)))) + " 秒";
}

}  // namespace

void RewardedAdOverlay::Update() {
    secondsLeft -= engine::Time::unscaledDeltaTime();
    if (countdown) countdown->text = CountdownText(secondsLeft);
    if (secondsLeft <= 0.0f) End(0);
}

// Reports at most once: done is emptied before the callback runs, so a second call returns at the
// first line. The explicit nullptr matters because a moved-from std::function is left in an
// unspecified state.
void RewardedAdOverlay::End(int result) {
    if (!done) return;
    auto callback = std::move(done);
    done = nullptr;
    engine::Destroy(gameObject());
    callback(result);
}

engine::Transform* OverlayAdPresenter::Root() {
    if (!root_) {
        engine::GameObject* canvas = w::ScreenCanvas("PublisherOverlay", SortingOrders::Advertisements);
        engine::DontDestroyOnLoad(canvas);
        root_ = canvas;
    }
    return root_->transform();
}

void OverlayAdPresenter::ShowAd(const std::string& position, const std::string& kind, std::function<void(int)> done) {
    // The callback runs before ShowAd returns on this path, while a rewarded advertisement reports
    // later from Update or the close button.
    if (kind != "rewarded") {
        // an interstitial closes at once
        done(0);
        return;
    }
    engine::BuildScope scope;
    engine::ui::RectTransform* panel = w::FullRect("RewardedAd " + position, Root());
    w::Panel(panel, PublisherLook::Shade, false);
    auto* overlay = panel->gameObject()->AddComponent<RewardedAdOverlay>();
    overlay->secondsLeft = rewardedSeconds_;
    overlay->done = std::move(done);
    w::Label(w::Rect("Title", panel, {0.5f, 0.62f}, {0.5f, 0.62f}, {900, 160}), "视频广告", w::TextSize::Title, PublisherLook::Title);
    overlay->countdown = w::Label(w::Rect("Countdown", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 120}),
                                  CountdownText(rewardedSeconds_), w::TextSize::Body);
    engine::Ref<RewardedAdOverlay> ref(overlay);
    w::MakeButton(w::Rect("Close", panel, {0.5f, 0.3f}, {0.5f, 0.3f}, {420, 140}), "关闭", PublisherLook::CloseButton, [ref] {
        if (ref) ref->CloseEarly();
    });
}

void OverlayAdPresenter::ShowView(const std::string& position, const std::string& kind, engine::ui::RectTransform* area) {
    // Removes the position's earlier card, so that a position holds at most one.
    HideView(position);
    engine::BuildScope scope;
    engine::ui::RectTransform* place = nullptr;
    // A given area takes precedence; the kind then decides only the card's shape.
    if (area) {
        place = w::FullRect("View " + position, area);
    } else if (kind == "banner") {
        place = w::Rect("View " + position, Root(), {0.0f, 0.0f}, {1.0f, 0.0f}, {0, 150});
        // Raised by 75, half of the strip's height of 150.
        place->SetAnchoredPosition({0, 75});
    } else if (kind == "push") {
        place = w::Placed("View " + position, Root(), {1.0f, 0.5f}, {220, 320}, {-130, 0});
    } else {
        place = w::Placed("View " + position, Root(), {0.5f, 0.0f}, {900, 300}, {0, 400});
    }
    BuildAdCard(place, kind == "push" ? AdCardShape::Tall : AdCardShape::Wide);
    views_[position] = place->gameObject();
}

void OverlayAdPresenter::HideView(const std::string& position) {
    auto it = views_.find(position);
    if (it == views_.end()) return;
    // The card may already be gone, so the reference is tested; the entry is erased either way.
    if (it->second) engine::Destroy(it->second.Get());
    views_.erase(it);
}

void OverlayAdPresenter::ShowPage(const std::string& title, const std::string& address) { OpenPagePanel(title, address); }

}  // namespace platform
