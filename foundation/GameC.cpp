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
    if (!levelChangeUnderWay_) {
        RequestLevel(levelKey);
        return;
    }
    if (!levels_ || !levels_->HasScene(levelKey)) {
        engine::Log::Error("LoadLevel: no scene for level key " + std::to_string(static_cast<int>(levelKey)) +
                           "; the level change under way goes on");
        return;
    }
    // the curtain is already closing or closed: no second closing, only the newest key kept
    sceneToLoad = levelKey;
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
    loadingKey_ = sceneToLoad;
    if (levels_) levels_->LoadScene(loadingKey_);
}

void GameC::InvokeOnLevelLoaded() {
    levelChangeUnderWay_ = false;
    OnLevelLoaded.Invoke(0);
    // a level asked for while this one loaded comes next, behind the curtain again
    if (sceneToLoad != loadingKey_) RequestLevel(sceneToLoad);
}
