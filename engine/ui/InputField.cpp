#include "engine/ui/InputField.h"

#include <vector>

#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

// Control characters never reach the text (a line end is the end of the edit, not part of it).
std::string Printable(const std::string& typed) {
    std::string kept;
    for (const char c : typed)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) kept += c;
    return kept;
}

// The text without its last character.
std::string WithoutLastCharacter(const std::string& text) {
    std::vector<std::string> characters = Utf8Characters(text);
    if (!characters.empty()) characters.pop_back();
    std::string shorter;
    for (const std::string& character : characters) shorter += character;
    return shorter;
}

}  // namespace

void InputField::SetText(std::string value) {
    text_ = std::move(value);
    Refresh();
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    pressedThisFrame_ = true;
}

void InputField::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetFocused(true);
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    const Input* input = Input::Current();
    if (focused_ && input) {
        ReadTyping();
        if (input->GetPointerDown() && !pressedThisFrame_) SetFocused(false);
    }
    pressedThisFrame_ = false;
}

void InputField::ReadTyping() {
    const Input& input = *Input::Current();
    std::string edited = text_ + Printable(input.inputString());
    if (input.GetKeyDown(KeyCode::Backspace)) edited = WithoutLastCharacter(edited);
    if (edited != text_) SetText(std::move(edited));
    if (input.GetKeyDown(KeyCode::Return)) SetFocused(false);
}

// A hidden field takes no typing; the placeholder catches up when the field shows again.
void InputField::OnDisable() {
    Selectable::OnDisable();
    focused_ = false;
    pressedThisFrame_ = false;
    if (Text* shown = textComponent.Get()) shown->text = text_;
}

void InputField::SetFocused(bool focused) {
    focused_ = focused;
    Refresh();
}

void InputField::Refresh() {
    if (Text* shown = textComponent.Get()) {
        shown->supportRichText = false;
        shown->text = focused_ ? text_ + "|" : text_;
    }
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text_.empty() && !focused_);
}

}  // namespace engine::ui
