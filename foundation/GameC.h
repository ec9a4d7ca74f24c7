#pragma once
#include "foundation/LevelsController.h"
#include "foundation/MonoSingleton.h"

// The game controller of the main scene: starts the game and owns the one road of a level change.
class GameC : public MonoSingleton<GameC> {
public:
    using LevelKeyData = LevelsController::LevelKeyData;

    int targetFrameRate = 60;
    // the key the next curtain callback loads
    LevelKeyData sceneToLoad = LevelKeyData::MergeLevel;

    engine::Event<> OnInitCompleted;
    engine::Event<> OnShowFadeUI;
    engine::Event<int> OnLevelStartLoading;
    engine::Event<int> OnLevelLoaded;
    engine::Event<bool> OnLevelEnd;

    // The only way to change level: stores the key and asks the curtain to close. During a change
    // the newest key wins: it replaces the stored one until loading begins, and after that the
    // newest key's level follows once the one under way has loaded.
    void LoadLevel(LevelKeyData levelKey);
    // Called by the curtain once it has closed.
    void InvokeOnStartLevelLoading();
    void InvokeOnLevelLoaded();
    // A fight is decided.
    void LevelEnd(bool playerWin) { OnLevelEnd.Invoke(playerWin); }
    // whether a level change is between its request and its loaded scene
    bool levelChangeUnderWay() const { return levelChangeUnderWay_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine InitAfterDelay();
    void RequestLevel(LevelKeyData levelKey);

    engine::Ref<LevelsController> levels_;
    engine::Event<>::Token levelLoadedToken_ = 0;
    bool levelChangeUnderWay_ = false;
    // the key whose scene is being loaded, once the curtain has closed
    LevelKeyData loadingKey_ = LevelKeyData::MergeLevel;
};
