/*
 * Keeps the screen covered from Start until a level has loaded, then fades the cover away. Start
 * ties SetOpaque and FadeOut to the two GameC events, and OnDestroy uses the stored tokens to
 * untie them, because the callbacks capture this and must not outlive it.
 */
#include "foundation/SceneFaderUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UITweens.h"
#include "foundation/GameC.h"

namespace Harlix::UI {

void SceneFaderUI::Awake() { fadeImage = gameObject()->GetComponent<engine::ui::Image>(); }

void SceneFaderUI::Start() {
    // Done before GameC is looked up, so the image also starts opaque in a scene without one.
    SetOpaque();
    GameC* game = GameC::Instance();
    if (!game) return;
    startLoadingToken_ = game->OnLevelStartLoading.Add([this](int) { SetOpaque(); });
    loadedToken_ = game->OnLevelLoaded.Add([this](int) { FadeOut(); });
}

void SceneFaderUI::OnDestroy() {
    if (GameC* game = GameC::Instance()) {
        game->OnLevelStartLoading.Remove(startLoadingToken_);
        game->OnLevelLoaded.Remove(loadedToken_);
    }
}

void SceneFaderUI::SetOpaque() {
    // a fade still running would uncover the next level's loading
    engine::DOKill(fadeImage.Get());
    if (fadeImage) fadeImage->color.a = 1.0f;
}

void SceneFaderUI::FadeOut() {
    if (fadeImage) engine::ui::DOFade(fadeImage.Get(), 0.0f, fadeTime);
}

}  // namespace Harlix::UI
