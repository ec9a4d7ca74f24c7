/*
 * Picks between two models in Awake: on Android or iPhone one is switched on and the other off.
 */
#include "foundation/PlatformModelChange.h"

namespace {

// A null model is skipped, so either reference may be left unset.
void SetActive(engine::GameObject* model, bool active) {
    if (model) model->SetActive(active);
}

}  // namespace

void PlatformModelChange::Awake() {
    if (!isDebug) curPlatform = engine::CurrentPlatform();
    // other platforms keep both models as they are
    if (curPlatform == engine::RuntimePlatform::Android) {
        SetActive(androidModel.Get(), true);
        SetActive(IOSModel.Get(), false);
    } else if (curPlatform == engine::RuntimePlatform::IPhonePlayer) {
        SetActive(androidModel.Get(), false);
        SetActive(IOSModel.Get(), true);
    }
}
