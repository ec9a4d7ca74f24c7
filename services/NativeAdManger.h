#pragma once
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "foundation/SaveLoadSystem.h"
#include "foundation/SingletonMono.h"

namespace engine::ui {
class RectTransform;
}

// Every advertisement and statistics event of the game, over the Chinese publisher's SDK, with the
// game's own rules on top; also the back key with its exit dialog, and the toast.
class NativeAdManger : public SingletonMono<NativeAdManger> {
public:
    using Action = std::function<void()>;
    // a toast clone with its text, under the parent (an image with a label)
    using TipPrefab = std::function<engine::GameObject*(engine::Transform* parent, const std::string& text)>;

    // areas and panels (editor)
    engine::Ref<engine::ui::RectTransform> ysPlane;  // native advertisement "load_msg"
    engine::Ref<engine::ui::RectTransform> m_push;   // push view "mini_video"
    bool isOpenYs = false;
    engine::Ref<engine::GameObject> exitPanel;
    engine::Ref<engine::GameObject> agaginPanel;
    engine::Ref<engine::GameObject> GM;
    float m_timeScale = 1.0f;
    bool noad = false;
    int closePushPanel = 0;
    // moments on the monotonic clock, in seconds
    double openPlaqueAdTime = 0.0;
    std::string lastadpos;
    double lastadposTime = 0.0;
    double showGameMenuTime = 0.0;
    bool showPlaqueAd = false;
    // toast
    TipPrefab p_tip;
    engine::Ref<engine::Transform> tipParent;
    std::string cur_tip;
    double cur_time = -1.0;
    float firstPlaqueAdTime = 60.0f;

    // What the facade asks of subsystems that may not be in this run.
    // Seconds on a monotonic clock, so a change of the device's clock neither stretches nor removes a window.
    std::function<double()> clock = [] { return static_cast<double>(engine::Time::realtimeSinceStartup()); };
    // whether the main tutorial has ended; no interstitial opens before
    std::function<bool()> isMainTutorialEnd = [] { return SLS::Ready() && SLS::Data().FTUEData.isMainTutorialEnd.Value(); };
    // whether the merge scene's buttons are loaded (their push view must follow the exit dialog)
    std::function<bool()> isMergeButtonsLoaded = [] { return false; };

    // advertisements
    // Rewarded: action when watched to the end, failAction (may be empty) when failed or not ready.
    void OpenAd(const std::string& adpos, Action action, Action failAction);
    bool IsAdReady(const std::string& adPos, bool tj);
    // Interstitial; the stage control applies the SDK's permission at the battle counter.
    void OpenPlaqueAd(const std::string& adpos, Action action, bool isStageControl);
    void OpenBanner();
    void CloseBanner();
    void OpenNativeAd(float dealy);
    void CloseNativeAd();
    void ClearNativeAd();
    void OpenNoYsView();
    void CloseNoYsView();
    void OpenPushView();
    void ClosePushView();
    void OpenAgainPanel();
    void CloseAgainPanel();
    // A floating toast; the same text again within 0.3 s is ignored.
    void PopTip(const std::string& txt_tip);
    void ShowReadryButtonTJ(const std::string& adpos);

    // statistics
    void ShowLoadingTj();
    void ShowgameMenu();
    void LevelEnterStat(int level);
    void LevelSueccessStat(int level);
    void LevelFailStat(int level);
    static int GetTjEnterLevel();
    static void SetTjEnterLevel(int level);
    static int GetTjFinishLevel();
    static void SetTjFinishLevel(int level);
    static int GetTjFailLevel();
    static void SetTjFailLevel(int level);
    void StartArenaBattle();
    void ArenaBattleResult(bool win);
    void GetComponents(const std::string& name, int wayIndex);
    void CreatMerge(int type);

    // system dialogs
    // The back key went down: the SDK's exit dialog, else the game's own.
    void OnBackKey();
    void OnCloseGame();
    void OnCloseExit();
    void OpenGM();
    // A level starts at full speed; one that loads under the open exit dialog stays paused and
    // resumes at full speed when the dialog closes.
    static void StartLevelTime();

protected:
    void Awake() override;
    void Update() override;

private:
    void OnRewardedResult(int result, int playAgain, const Action& action, const Action& failAction);
    engine::Routine OpenNativeAdAtEndOfFrame();
    bool IsHuaWei() const;
};
