#include "edition/QaConsoleButtonPart.h"

#include "engine/ui/Text.h"

void QaConsoleButtonPart::Init(const std::string& button, const std::string& description) {
    if (buttonText) buttonText->text = button;
    if (descriptionText) descriptionText->text = description;
}
