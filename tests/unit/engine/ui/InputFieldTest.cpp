/*
 * Plays scripted taps and keys through the input system and checks what a text field stores, shows
 * and does with its focus. A script ties actions to absolute frame numbers; the test then runs the
 * engine up to a frame and looks at the field. Stored text and shown text are checked apart, since
 * the label also carries the caret while the field is being edited.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "unit/engine/ui/UiTestSupport.h"

namespace {

using engine::ui::InputField;

// A field in the middle of the screen (its centre is pixel 270, 480) with its label and placeholder,
// fed by scripted input through the event system.
class InputFieldTest : public uitest::UiTest {
protected:
    InputFieldTest() {
        engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        engine::ui::RectTransform* rect = MakeRect("Field", root(), glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {}, {400, 100});
        rect->gameObject()->AddComponent<engine::ui::Image>();
        field = rect->gameObject()->AddComponent<InputField>();
        field->textComponent = MakeRect("Text", rect)->gameObject()->AddComponent<engine::ui::Text>();
        hint = MakeRect("Placeholder", rect)->gameObject()->AddComponent<engine::ui::Text>();
        field->placeholder = hint;
        // Both labels lie over the field; with their raycasts off, a press lands on the field's
        // own image.
        for (engine::ui::Text* label : {field->textComponent.Get(), hint}) label->raycastTarget = false;
    }
    void Script(const std::string& text) {
        auto parsed = engine::ParseInputScript(text);
        // A failed ASSERT leaves this helper but not the test that called it, so the parse error
        // is printed here as the cause of whatever fails later.
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        input.SetScript(std::move(parsed.script));
    }
    // Takes an absolute frame and runs the difference, so a test has to ask for frames in rising
    // order.
    void RunTo(int frame) { Frames(frame - engine.time().frameCount); }
    std::string Shown() const { return field->textComponent->text; }

    // Initialised before the constructor body runs, so the input system is in place before the
    // event system is created.
    engine::Input& input = engine.AddSystem<engine::Input>();
    InputField* field = nullptr;
    engine::ui::Text* hint = nullptr;
};

TEST_F(InputFieldTest, ATapFocusesItAndTypingBackspaceAndReturnEditTheText) {
    Script("2 text \"before\"\n"
           "3 down 270 480\n4 up 270 480\n"
           "5 text \"12\"\n6 text \"3\"\n7 key backspace\n"
           "8 text \"关\"\n9 key backspace\n"
           "10 key return\n11 text \"after\"\n");
    struct Expected {
        int frame;
        const char* text;
        const char* shown;
        bool focused;
    };
    // Frame 3 is run on the way to 4 but not checked: it is the click on release that has to focus
    // the field. The character added at frame 8 takes three bytes in UTF-8.
    const Expected steps[] = {
        {2, "", "", false},      // typing before the tap goes nowhere
        {4, "", "|", true},      // the click focuses, with a caret
        {5, "12", "12|", true},
        {6, "123", "123|", true},
        {7, "12", "12|", true},
        {8, "12关", "12关|", true},
        {9, "12", "12|", true},  // Backspace takes a whole character, not a byte
        {10, "12", "12", false}, // Return ends the edit
        {11, "12", "12", false},
    };
    for (const Expected& step : steps) {
        RunTo(step.frame);
        EXPECT_EQ(field->text(), step.text) << "frame " << step.frame;
        EXPECT_EQ(Shown(), step.shown) << "frame " << step.frame;
        EXPECT_EQ(field->isFocused(), step.focused) << "frame " << step.frame;
    }
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEditAndThePlaceholderShowsOnlyWhileEmptyAndUnfocused) {
    Frames(1);
    EXPECT_TRUE(hint->enabled());
    Script("3 down 270 480\n4 up 270 480\n6 down 20 20\n7 up 20 20\n8 text \"9\"\n");
    RunTo(4);
    EXPECT_FALSE(hint->enabled());
    // Frame 6 is the press on empty screen. The release follows at 7, so the edit ends on the
    // press alone.
    RunTo(6);
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(hint->enabled());
    RunTo(8);
    EXPECT_EQ(field->text(), "");

    field->SetText("<b>7</b>");
    // No frame has run since SetText, so the placeholder has to go within that call.
    EXPECT_FALSE(hint->enabled());
    EXPECT_FALSE(field->textComponent->supportRichText);  // typed tags show as typed
}

TEST_F(InputFieldTest, AFieldThatIsNotInteractableOrHiddenTakesNoTyping) {
    field->interactable = false;
    Script("2 down 270 480\n3 up 270 480\n4 text \"1\"\n");
    RunTo(4);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "");

    field->interactable = true;
    // The frame counter runs on from the first half, so this script starts after frame 4.
    Script("6 down 270 480\n7 up 270 480\n9 text \"2\"\n");
    RunTo(7);
    // Without focus at this point, the checks below would hold for the wrong reason.
    ASSERT_TRUE(field->isFocused());
    // Hidden between the tap and the typing at frame 9. Showing the field again brings back
    // neither the focus nor the text missed.
    field->gameObject()->SetActive(false);
    RunTo(9);
    field->gameObject()->SetActive(true);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "");
}

}  // namespace
