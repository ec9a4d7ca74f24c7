/*
 * Feeds hand-made pointer states into the event system and checks which objects hear of them, in
 * what order, and how buttons, toggles and sliders react. A state holds press flags and a screen
 * position; the system raycasts for the topmost target, then climbs the hierarchy from it to an
 * object that handles the event. Recording components append what they get to a log owned by the
 * fixture, so a test compares whole sequences and not single calls. Pointer positions are screen
 * pixels while rectangles are laid out in canvas units, two to a pixel.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "unit/engine/ui/UiTestSupport.h"

using engine::GameObject;
using engine::ui::EventSystem;
using engine::ui::Image;
using engine::ui::PointerEventData;
using engine::ui::RectTransform;

namespace {

// Writes every pointer event it gets into a shared log as "name:event".
class Recorder : public engine::Component,
                 public engine::ui::IPointerDownHandler,
                 public engine::ui::IPointerUpHandler,
                 public engine::ui::IPointerClickHandler,
                 public engine::ui::IBeginDragHandler,
                 public engine::ui::IDragHandler,
                 public engine::ui::IEndDragHandler {
public:
    // Must point at a live vector before the first pointer event arrives, since Write uses it
    // directly; the tests set it in the same statement that adds the component.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }
    void OnBeginDrag(PointerEventData&) override { Write("begin"); }
    void OnDrag(PointerEventData&) override { Write("drag"); }
    void OnEndDrag(PointerEventData&) override { Write("end"); }

private:
    // The object's name goes first, so several recorders can share one log and still be told
    // apart.
    void Write(const char* what) { log->push_back(name() + ":" + what); }
};

// Only takes drags, as a scroll view does.
class DragOnly : public engine::Component, public engine::ui::IBeginDragHandler, public engine::ui::IDragHandler, public engine::ui::IEndDragHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnBeginDrag(PointerEventData&) override { log->push_back(name() + ":begin"); }
    void OnDrag(PointerEventData&) override { log->push_back(name() + ":drag"); }
    void OnEndDrag(PointerEventData&) override { log->push_back(name() + ":end"); }
};

class EventTest : public uitest::UiTest {
protected:
    EventTest() { events = GameObject::Create("EventSystem")->AddComponent<EventSystem>(); }

    // a 200 x 200 image centred at a canvas point (canvas units; the screen is half)
    Image* MakeImage(const std::string& name, engine::Transform* parent, glm::vec2 at = glm::vec2(0.0f)) {
        // Both anchors and the pivot sit at 0.5, so the offset counts from the parent's centre. At
        // the default offset under the root the image covers pixels 220 to 320 across and 430 to
        // 530 up.
        return MakeRect(name, parent, glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), at, {200, 200})
            ->gameObject()
            ->AddComponent<Image>();
    }
    std::string TopAt(glm::vec2 screen) const {
        // Hits come front first, so the first is the one a pointer would reach. The empty case
        // needs its own answer because front() on an empty vector is undefined.
        const auto hits = EventSystem::RaycastAll(screen);
        return hits.empty() ? "nothing" : hits.front().gameObject->name();
    }
    // By their use here the flags mean: went down now, is held, went up now. A press sets the
    // first two together; a release clears the held flag as it sets the third.
    void Press(glm::vec2 p) { events->ProcessPointer({true, true, false, p}); }
    void Hold(glm::vec2 p) { events->ProcessPointer({false, true, false, p}); }
    void Release(glm::vec2 p) { events->ProcessPointer({false, false, true, p}); }
    // No engine frame runs between the two states, so a test that relies on per-frame work has to
    // call Frames itself.
    void Tap(glm::vec2 p) {
        Press(p);
        Release(p);
    }

    // Middle of the 540 x 960 pixel test screen, which is the 1080 x 1920 canvas at half scale.
    static constexpr glm::vec2 kCentre{270, 480};
    EventSystem* events = nullptr;
    std::vector<std::string> log;
};

TEST_F(EventTest, RaycastFindsTheTopmostTarget) {
    MakeImage("Back", root());
    Image* front = MakeImage("Front", root());
    GameObject* popupCanvasObject = GameObject::CreateWith<RectTransform>("PopupCanvas");
    auto* popupCanvas = popupCanvasObject->AddComponent<engine::ui::Canvas>();
    popupCanvasObject->AddComponent<engine::ui::CanvasScaler>();
    Image* popup = MakeImage("Popup", popupCanvasObject->transform(), {600, 0});  // off to the side at first
    // Added with its defaults, which let raycasts through: the first step still expects Front on
    // top.
    auto* group = front->gameObject()->AddComponent<engine::ui::CanvasGroup>();

    struct Step {
        const char* what;
        std::function<void()> change;
        const char* top;
    };
    // The steps build on one another, so their order matters. Switching raycastTarget back on in
    // the group step leaves the group as the one thing hiding Front, and once Front is inactive
    // the remaining steps compare Popup with Back alone.
    const Step steps[] = {
        {"later sibling on top", [] {}, "Front"},
        {"sibling order changed", [&] { front->transform()->SetAsFirstSibling(); }, "Back"},
        {"back again", [&] { front->transform()->SetAsLastSibling(); }, "Front"},
        {"raycast target off", [&] { front->raycastTarget = false; }, "Back"},
        {"group blocks raycasts", [&] { front->raycastTarget = true; group->blocksRaycasts = false; }, "Back"},
        {"a disabled group counts for nothing", [&] { group->SetEnabled(false); }, "Front"},
        {"inactive", [&] { front->gameObject()->SetActive(false); }, "Back"},
        {"a canvas with a higher sorting order", [&] { popup->rectTransform()->SetAnchoredPosition({0, 0}); popupCanvas->sortingOrder = 5; }, "Popup"},
        {"... and a lower one", [&] { popupCanvas->sortingOrder = -1; }, "Back"},
        {"equal orders: the later canvas", [&] { popupCanvas->sortingOrder = 0; }, "Popup"},
        {"disabled canvas", [&] { popupCanvas->SetEnabled(false); }, "Back"},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(step.top, TopAt(kCentre)) << step.what;
    }
    // Far outside the images around the centre, and the canvas rectangle itself does not count as
    // a hit.
    EXPECT_EQ("nothing", TopAt({10, 10}));
}

TEST_F(EventTest, ReleaseGoesToThePressedObjectAndClickNeedsTheReleaseOverIt) {
    for (const char* name : {"A", "B"}) {
        // 300 canvas units are 150 pixels, so A spans x 70 to 170 and B 370 to 470, with a gap
        // between them.
        Image* image = MakeImage(name, root(), {name[0] == 'A' ? -300.0f : 300.0f, 0.0f});
        image->gameObject()->AddComponent<Recorder>()->log = &log;
    }
    const glm::vec2 a{270 - 150, 480}, b{270 + 150, 480};
    Tap(a);
    EXPECT_EQ((std::vector<std::string>{"A:down", "A:up", "A:click"}), log);
    log.clear();
    // pressed on A, released over B: A gets its release and nobody clicks
    Press(a);
    // One long move yields both the begin and the first drag. They go to A although the pointer is
    // over B by now, because a drag stays with the object it started on.
    Hold(b);
    Release(b);
    // The release is reported before the end of the drag, and B, though under the pointer, logs
    // nothing.
    EXPECT_EQ((std::vector<std::string>{"A:down", "A:begin", "A:drag", "A:up", "A:end"}), log);
    log.clear();
    // a press on nothing wakes nobody
    Tap({5, 5});
    EXPECT_TRUE(log.empty());
}

TEST_F(EventTest, AnObjectDestroyedWhilePressedGetsNothingMore) {
    Image* image = MakeImage("A", root());
    image->gameObject()->AddComponent<Recorder>()->log = &log;
    Press(kCentre);
    engine::Destroy(image->gameObject());
    // Lets a frame pass so that the object is gone before the next pointer state, while the event
    // system still has a press under way.
    Frames(1);
    // 50 pixels is well past the drag threshold, so a living A would have logged a begin and a
    // drag here.
    Hold(kCentre + glm::vec2(0, 50));
    Release(kCentre + glm::vec2(0, 50));
    EXPECT_EQ((std::vector<std::string>{"A:down"}), log);
    EXPECT_FALSE(events->IsPointerOverGameObject());
}

TEST_F(EventTest, EventsBubbleToTheNearestHandlerAndDragsCancelThePress) {
    Image* list = MakeImage("List", root());
    // Sits on the parent of the button, so a drag can reach it only by climbing from the label
    // through the item.
    list->gameObject()->AddComponent<DragOnly>()->log = &log;
    Image* item = MakeImage("Item", list->transform());
    item->gameObject()->AddComponent<engine::ui::Button>();
    auto* button = item->gameObject()->GetComponent<engine::ui::Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    // a label over the button takes the hit; the button above it handles it
    auto* label = MakeRect("Label", item->transform())->gameObject()->AddComponent<engine::ui::Text>();
    label->text = "OK";
    EXPECT_EQ("Label", TopAt(kCentre));
    // Label has no pointer handler of its own, so the press climbs one level to the button on
    // Item.
    Tap(kCentre);
    EXPECT_EQ(1, clicks);

    // moving less than the threshold is still a tap
    Press(kCentre);
    // Five pixels stay below the threshold: no begin is sent, the press survives and the release
    // counts as a click.
    Hold(kCentre + glm::vec2(5, 0));
    Release(kCentre + glm::vec2(5, 0));
    EXPECT_EQ(2, clicks);
    EXPECT_TRUE(log.empty());

    // a real drag goes to the list and the button neither clicks nor stays pressed
    Press(kCentre);
    EXPECT_TRUE(button->IsPressed());
    // Thirty pixels pass the threshold. The button takes no drags, so the list above it gets them,
    // and starting the drag takes the press away from the button.
    Hold(kCentre + glm::vec2(0, 30));
    EXPECT_FALSE(button->IsPressed());
    Hold(kCentre + glm::vec2(0, 40));
    // Still over Item, whose edge is 50 pixels from the centre, so the missing click comes from
    // the drag and not from leaving the button.
    Release(kCentre + glm::vec2(0, 40));
    EXPECT_EQ(2, clicks);
    EXPECT_EQ((std::vector<std::string>{"List:begin", "List:drag", "List:drag", "List:end"}), log);
}

TEST_F(EventTest, ButtonsClickOnlyWhileInteractableAndShowThePress) {
    Image* image = MakeImage("Button", root());
    auto* button = image->gameObject()->AddComponent<engine::ui::Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Press(kCentre);
    // The tint is read straight after the press with no frame between, so the colour has to change
    // within the event itself.
    EXPECT_EQ(button->colors.pressedColor, image->tint);
    Release(kCentre);
    EXPECT_EQ(button->colors.normalColor, image->tint);
    EXPECT_EQ(1, clicks);

    button->interactable = false;
    Tap(kCentre);
    EXPECT_EQ(1, clicks);
    // Unlike the press colour, the disabled colour is looked at after a frame has run.
    Frames(1);
    EXPECT_EQ(button->colors.disabledColor, image->tint);

    button->interactable = true;
    // Placed on the root, an ancestor of the button: a group's flag holds back the controls below
    // it even while their own interactable flag is true.
    auto* group = root()->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    group->interactable = false;  // a screen being hidden
    Tap(kCentre);
    EXPECT_EQ(1, clicks);
    group->interactable = true;

    // the squash transition gives the scale back on release
    button->transition = engine::ui::Selectable::Transition::Scale;
    Press(kCentre);
    EXPECT_NEAR(button->pressedScale, image->transform()->localScale().x, 1e-6f);
    Release(kCentre);
    // Compared exactly, since the scale from before the press has to come back without drift
    // however often the button is used.
    EXPECT_EQ(glm::vec3(1.0f), image->transform()->localScale());
    // This tap counted, so lifting the group's block worked at once, without a frame in between.
    EXPECT_EQ(2, clicks);
}

TEST_F(EventTest, TogglesInAGroupKeepOneOn) {
    auto* group = root()->gameObject()->AddComponent<engine::ui::ToggleGroup>();
    std::vector<engine::ui::Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        Image* image = MakeImage("Toggle" + std::to_string(i), root(), {-300.0f + 300.0f * i, 0.0f});
        auto* toggle = image->gameObject()->AddComponent<engine::ui::Toggle>();
        toggle->graphic = MakeImage("Check", image->transform());
        // The starting state is set silently and the listener is added last, so the setup leaves
        // no entry in the list of changes.
        toggle->SetIsOnWithoutNotify(i == 0);
        toggle->SetGroup(group);
        // The index is captured by value because the loop variable is gone by the time a tap calls
        // the listener.
        toggle->onValueChanged.Add([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "on" : "off")); });
        toggles.push_back(toggle);
    }
    Tap({270 + 150, 480});
    // The toggle going off reports before the one coming on. Pixel 420 is the third toggle: 300
    // canvas units right of the centre at 270.
    EXPECT_EQ((std::vector<std::string>{"0off", "2on"}), changes);
    EXPECT_FALSE(toggles[0]->isOn());
    // The check mark follows the state through its enabled flag; its object stays active.
    EXPECT_FALSE(toggles[0]->graphic->enabled());
    EXPECT_TRUE(toggles[2]->graphic->enabled());
    changes.clear();
    Tap({270 + 150, 480});  // the one on stays on
    EXPECT_TRUE(changes.empty());
    // With this set, tapping the toggle that is on turns it off and the group may end up with none
    // on.
    group->allowSwitchOff = true;
    Tap({270 + 150, 480});
    EXPECT_EQ((std::vector<std::string>{"2off"}), changes);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(EventTest, SliderFollowsThePointerAlongItsArea) {
    RectTransform* sliderRect = MakeRect("Slider", root(), glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {400, 40});
    // The slider's own rectangle needs a graphic for the raycast to hit.
    sliderRect->gameObject()->AddComponent<Image>();
    // Stretched over the slider with no inset, so the area is as wide as the slider: 400 units, or
    // 200 pixels centred on 270.
    RectTransform* area = MakeRect("FillArea", sliderRect, glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.5f), {0, 0}, {0, 0});
    RectTransform* fill = MakeRect("Fill", area, glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.5f), {0, 0}, {0, 0});
    auto* slider = sliderRect->gameObject()->AddComponent<engine::ui::Slider>();
    slider->fillRect = fill;
    slider->minValue = 0;
    slider->maxValue = 10;
    std::vector<float> values;
    slider->onValueChanged.Add([&](float v) { values.push_back(v); });
    // the area runs from screen x 170 to 370
    Press({220, 480});
    // Pixel 220 is 50 of 200 along the area, a quarter of the range 0 to 10, and the fill's right
    // anchor takes that same quarter.
    EXPECT_NEAR(2.5f, slider->value(), 1e-4f);
    EXPECT_NEAR(0.25f, fill->anchorMax().x, 1e-4f);
    Hold({320, 480});  // no threshold for a slider's knob
    EXPECT_NEAR(7.5f, slider->value(), 1e-4f);
    // Far beyond the slider, yet the drag still drives it; the value is clamped to the maximum.
    Hold({900, 480});
    EXPECT_EQ(10.0f, slider->value());
    Release({900, 480});
    slider->wholeNumbers = true;
    // With whole numbers on, 3.4 is rounded to 3 before it is stored and reported.
    slider->SetValue(3.4f);
    EXPECT_EQ(3.0f, slider->value());
    // One entry for each change of value: the release at the same spot adds none.
    EXPECT_EQ((std::vector<float>{2.5f, 7.5f, 10.0f, 3.0f}), values);
    slider->interactable = false;
    // Pixel 170 is the low end of the area, which stands for 0; with the slider not interactable
    // the value stays at 3.
    Tap({170, 480});
    EXPECT_EQ(3.0f, slider->value());
}

}  // namespace
