#include "foundation/GameC.h"

#include "engine/log/Log.h"
#include "services/AnalyticsHelper.h"

void GameC::Start() {
    levels_ = LevelsController::Instance();
    if (levels_) levelLoadedToken_ = levels_->OnLevelLoaded.Add([this] { InvokeOnLevelLoaded(); });
    engine::Time::SetTargetFrameRate(targetFrameRate);
    StartRoutine(InitAfterDelay());
}

void GameC::OnDestroy() {
    if (levels_) levels_->OnLevelLoaded.Remove(levelLoadedToken_);
}

engine::Routine GameC::InitAfterDelay() {
    co_await engine::WaitForSeconds(0.5);
    OnInitCompleted.Invoke();
    AnalyticsHelper::Init();
    // the game always opens in the merge scene
    RequestLevel(LevelKeyData::MergeLevel);
}

void GameC::LoadLevel(LevelKeyData levelKey) {
    if (levelChangeUnderWay_) {
        engine::Log::Info("LoadLevel " + std::to_string(static_cast<int>(levelKey)) +
                          " ignored: a level change is already under way");
        return;
    }
    RequestLevel(levelKey);
}

void GameC::RequestLevel(LevelKeyData levelKey) {
    if (!levels_ || !levels_->HasScene(levelKey)) {
        engine::Log::Error("LoadLevel: no scene for level key " + std::to_string(static_cast<int>(levelKey)) +
                           "; the current level stays");
        return;
    }
    sceneToLoad = levelKey;
    levelChangeUnderWay_ = true;
    OnShowFadeUI.Invoke();
}

void GameC::InvokeOnStartLevelLoading() {
    OnLevelStartLoading.Invoke(0);
    if (levels_) levels_->LoadScene(sceneToLoad);
}

void GameC::InvokeOnLevelLoaded() {
    levelChangeUnderWay_ = false;
    OnLevelLoaded.Invoke(0);
}
