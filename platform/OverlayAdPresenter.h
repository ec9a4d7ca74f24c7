#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "platform/AdPresenter.h"

namespace engine::ui {
class Text;
}

namespace platform {

// A rewarded advertisement on screen: counts down on real time and pays out at the end, unless the
// player closes it first.
class RewardedAdOverlay : public engine::Component {
public:
    float secondsLeft = 5.0f;
    engine::Ref<engine::ui::Text> countdown;
    std::function<void(int result)> done;

    // The player's close button: the advertisement was not watched to the end.
    void CloseEarly() { End(1); }

protected:
    void Update() override;

private:
    void End(int result);
};

// Draws what the publisher's SDK would draw in the window: rewarded advertisements with a countdown,
// advertisement cards for banner, native and push views, and pages with their address.
class OverlayAdPresenter : public AdPresenter {
public:
    explicit OverlayAdPresenter(float rewardedSeconds) : rewardedSeconds_(rewardedSeconds) {}

    void ShowAd(const std::string& position, const std::string& kind, std::function<void(int result)> done) override;
    void ShowView(const std::string& position, const std::string& kind, engine::ui::RectTransform* area) override;
    void HideView(const std::string& position) override;
    void ShowPage(const std::string& title, const std::string& address) override;

private:
    engine::Transform* Root();

    float rewardedSeconds_;
    engine::Ref<engine::GameObject> root_;
    std::map<std::string, engine::Ref<engine::GameObject>> views_;
};

}  // namespace platform
