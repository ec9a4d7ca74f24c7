#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Text;

// A one-line text box. A tap focuses it; while it is focused, typed text goes on the end, Backspace
// takes the last character away, and Return or a press anywhere else ends the edit.
class InputField : public Selectable, public IPointerClickHandler {
public:
    // shows the text, as typed (no rich text), with a caret while focused
    Ref<Text> textComponent;
    // shown while the text is empty and the field is not focused
    Ref<Graphic> placeholder;

    const std::string& text() const { return text_; }
    void SetText(std::string value);
    bool isFocused() const { return focused_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override { Refresh(); }
    // after every Update, so the event system's press and click of this frame are known
    void LateUpdate() override;
    void OnDisable() override;

private:
    void ReadTyping();
    void SetFocused(bool focused);
    void Refresh();

    std::string text_;
    bool focused_ = false;
    bool pressedThisFrame_ = false;
};

}  // namespace engine::ui
