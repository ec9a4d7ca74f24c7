/*
 * Closes and opens a curtain around level loads and blocks input meanwhile. GameC's show event
 * leads to Show, whose callback raises the start of loading once the curtain has closed; the
 * level-loaded event leads to Hide, which opens it. The closing_ flag and the delayedHide_ handle
 * keep the two directions from crossing.
 */
#include "foundation/SceneFaderContoller.h"

#include "engine/core/GameObject.h"
#include "foundation/CoroutineTemplate.h"
#include "foundation/GameC.h"

namespace {
constexpr float kFirstOpeningDelay = 1.0f;
}  // namespace

void SceneFaderContoller::Awake() {
    for (engine::Component* c : gameObject()->GetComponentsInChildren<engine::Component>(true)) {
        if (auto* animation = dynamic_cast<ISceneFaderAnimation*>(c)) {
            fader_ = animation;
            faderComponent_ = c;
            break;
        }
    }
    canvasGroup = gameObject()->GetComponent<engine::ui::CanvasGroup>();
}

void SceneFaderContoller::Start() {
    // the game starts behind a closed curtain
    ShowImmediately();
    GameC* game = GameC::Instance();
    if (!game) return;
    showToken_ = game->OnShowFadeUI.Add([this] { GameC_OnLevelStartLoading(); });
    loadedToken_ = game->OnLevelLoaded.Add([this](int level) { GameC_OnLevelLoaded(level); });
}

void SceneFaderContoller::OnDestroy() {
    if (GameC* game = GameC::Instance()) {
        // The handlers capture a bare this, so they must be removed before this object goes.
        game->OnShowFadeUI.Remove(showToken_);
        game->OnLevelLoaded.Remove(loadedToken_);
    }
}

void SceneFaderContoller::GameC_OnLevelStartLoading() { Show(); }

void SceneFaderContoller::GameC_OnLevelLoaded(int) { Hide(); }

void SceneFaderContoller::SetInputBlocked(bool blocked) { canvasGroup->blocksRaycasts = blocked; }

void SceneFaderContoller::ShowImmediately() {
    if (!Ready()) return;
    fader()->ShowImmediately();
    SetInputBlocked(true);
}

void SceneFaderContoller::Show() {
    if (!Ready()) return;
    // the delayed first opening would otherwise cut this closing short and lose the level load
    delayedHide_.Stop();
    closing_ = true;
    SetInputBlocked(true);
    fader()->Show([this] {
        // Cleared before the event is raised, so a load that finishes within that call can still
        // open the curtain through Hide.
        closing_ = false;
        if (GameC* game = GameC::Instance()) game->InvokeOnStartLevelLoading();
    });
}

void SceneFaderContoller::Hide() {
    // A request to open while the curtain is still closing is dropped, not queued.
    if (!Ready() || closing_) return;
    if (isFirstLoad) {
        // Cleared at once, so just the first opening is delayed and later ones go straight to
        // OpenNow.
        isFirstLoad = false;
        delayedHide_ = CoroutineTemplate::WaitAndDoCoroutine(this, kFirstOpeningDelay, [this] { OpenNow(); });
        return;
    }
    OpenNow();
}

void SceneFaderContoller::OpenNow() {
    if (!Ready()) return;
    // Input comes back through the callback, after the opening, not when it begins.
    fader()->Hide([this] { SetInputBlocked(false); });
}

void SceneFaderContoller::HideImmediately() {
    if (!Ready()) return;
    fader()->HideImmediately();
    SetInputBlocked(false);
}
