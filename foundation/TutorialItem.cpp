/*
 * Shows and hides a hint by switching its whole game object.
 */
#include "foundation/TutorialItem.h"

#include "engine/core/GameObject.h"

namespace Harlix::UI {

void TutorialItem::Play() { gameObject()->SetActive(true); }

void TutorialItem::Stop() { gameObject()->SetActive(false); }

}  // namespace Harlix::UI
