/*
 * Runs a boot page whose slider follows an asynchronous scene load. Start launches a routine that
 * holds the new scene back, while Update advances endLoad each frame and moves the slider; the
 * routine reads that slider back to decide when the scene may activate.
 */
#include "foundation/LoadingPagePanel.h"

#include <algorithm>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "foundation/LoadingSceneController.h"

void LoadingPagePanel::Start() {
    LoadingSceneController::AnnounceBoot();
    StartRoutine(LoadMainScene());
}

engine::Routine LoadingPagePanel::LoadMainScene() {
    engine::SceneManager& scenes = engine::Engine::Current().scenes();
    async_AsyncMessage = scenes.LoadSceneAsync(scenes.SceneNameAt(1), engine::LoadSceneMode::Single);
    async_AsyncMessage->allowSceneActivation = false;
    while (!(loadingBar && loadingBar->value() >= 1.0f && async_AsyncMessage->progress >= 0.9f)) co_await engine::NextFrame();
    async_AsyncMessage->allowSceneActivation = true;
}

void LoadingPagePanel::Update() {
    if (!async_AsyncMessage) return;
    endLoad += engine::Time::deltaTime() * m_LoadingTimeFactor;
    // Progress 0.45 caps endLoad at 0.45 / 0.9 = 0.5, so the bar cannot run ahead of the load.
    endLoad = std::min(endLoad, async_AsyncMessage->progress / 0.9f);
    if (loadingBar) loadingBar->SetValue(m_LoadingCurve.Evaluate(std::clamp(endLoad, 0.0f, 1.0f)));
}

void LoadingPagePanel::OnDestroy() {
    if (async_AsyncMessage && async_AsyncMessage->allowSceneActivation) LoadingSceneController::ReportHomeScreen();
}
