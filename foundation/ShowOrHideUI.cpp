/*
 * Sets the group's opacity on enabling only, so a changed switch shows at the next enable.
 */
#include "foundation/ShowOrHideUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "services/GlobalDate.h"

void ShowOrHideUI::OnEnable() {
    if (!_canvasGroup) _canvasGroup = gameObject()->GetComponent<engine::ui::CanvasGroup>();
    if (_canvasGroup) _canvasGroup->alpha = GlobalDate::ShowUI ? 1.0f : 0.01f;
}
