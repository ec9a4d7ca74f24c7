#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/CoroutineItem.h"
#include "foundation/ISceneFaderAnimation.h"

// Connects the curtain to the game controller: it closes when a level is asked for, starts the
// load once closed and opens when the level has loaded. It swallows input while closed or closing.
class SceneFaderContoller : public engine::Component {
public:
    // the first animation among the children (inactive ones too), found when created
    ISceneFaderAnimation* fader() const { return faderComponent_ ? fader_ : nullptr; }
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    bool isFirstLoad = true;

    void ShowImmediately();
    // Closes, then starts loading the requested level; a pending delayed opening is dropped.
    void Show();
    // Opens (the first time 1 s later); ignored while the curtain closes for a level change,
    // whose own loaded level opens it.
    void Hide();
    void HideImmediately();
    // whether the curtain is closing for a level change that has not started loading yet
    bool isClosing() const { return closing_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void GameC_OnLevelStartLoading();
    void GameC_OnLevelLoaded(int);
    void OpenNow();
    void SetInputBlocked(bool blocked);
    bool Ready() const { return fader() && canvasGroup; }

    ISceneFaderAnimation* fader_ = nullptr;
    engine::Ref<engine::Component> faderComponent_;
    CoroutineItem delayedHide_;
    bool closing_ = false;
    engine::Event<>::Token showToken_ = 0;
    engine::Event<int>::Token loadedToken_ = 0;
};
