#pragma once
#include <functional>
#include <string>

namespace engine::ui {
class RectTransform;
}

namespace platform {

// How the publisher stand-in shows what a real SDK would draw over the game: advertisements,
// views in their areas and pages.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    // Shows a rewarded or interstitial advertisement; done(result) is called once when it ends.
    virtual void ShowAd(const std::string& position, const std::string& kind, std::function<void(int result)> done) = 0;
    // A banner, native or push view in its area (null: its usual place).
    virtual void ShowView(const std::string& position, const std::string& kind, engine::ui::RectTransform* area) = 0;
    virtual void HideView(const std::string& position) = 0;
    virtual void ShowPage(const std::string& title, const std::string& address) = 0;
};

// Nobody watches: every advertisement ends with the configured result and views show nothing; a
// page still opens as its in-game panel, which a script can close.
class HeadlessAdPresenter : public AdPresenter {
public:
    explicit HeadlessAdPresenter(int result) : result_(result) {}
    void ShowAd(const std::string&, const std::string&, std::function<void(int)> done) override { done(result_); }
    void ShowView(const std::string&, const std::string&, engine::ui::RectTransform*) override {}
    void HideView(const std::string&) override {}
    void ShowPage(const std::string& title, const std::string& address) override;

private:
    int result_;
};

}  // namespace platform
