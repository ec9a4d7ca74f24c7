#include "foundation/TextLocalizationSetup.h"

#include "characters/ILocalizedTexts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void TextLocalizationSetup::Start() {
    // the SDK gives the key back when it has no text for it: the label then keeps its own
    const std::string localized = LocalizedTexts().GetText(key);
    if (localized.empty() || localized == key) return;
    // one label type serves screen and world canvases alike
    if (auto* label = gameObject()->GetComponent<engine::ui::Text>()) label->text = localized + additionalSymbols;
}
