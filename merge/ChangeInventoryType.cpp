/*
 * Turns a pointer press into a tab choice and animates the row. Update casts a ray at the three
 * colliders, TabOf gathers the fields that belong to the tab hit, and Select runs the same steps
 * for whichever it is: lights, event, slide, then Pulse. curButton remembers the choice, so
 * tapping the selected tab again does nothing. Awake has to record the rest positions and the
 * scale first, because the slides and pulses are measured from them. Show, Hide and the two layout
 * modes move other transforms than the tabs' own.
 */
#include "merge/ChangeInventoryType.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/SaveLoadSystem.h"
#include "merge/ShelfServices.h"
#include "services/GlobalDate.h"

namespace {

void SetShown(const engine::Ref<engine::Transform>& t, bool shown) {
    if (engine::Transform* look = t.Get()) look->gameObject()->SetActive(shown);
}

// False as well while the save is not ready; the order of the test keeps Data from being read
// before that.
bool IsFirstBattleEnd() { return SLS::Ready() && SLS::Data().GameData.isFirstBattleEnd.Value(); }

}  // namespace

void ChangeInventoryType::Awake() {
    // The scale of the items tab serves all three: Pulse brings whichever tab it runs on back to
    // this value.
    if (itemsButton) buttonStartScale = itemsButton->transform()->localScale();
    camera = engine::Camera::main();
    if (itemsButton) itemButtonStartPos = itemsButton->transform()->localPosition();
    if (charactersButton) characterButtonStartPos = charactersButton->transform()->localPosition();
    if (mythicButton) mythicButtonStartPos = mythicButton->transform()->localPosition();
    // The forward positions are fixed here once, so repeated selections cannot push a tab further:
    // with the default offset a tab at z 1.0 goes to 1.2 each time.
    itemButtonTargetPos = itemButtonStartPos + buttonMoveOnChange;
    characterButtonTargetPos = characterButtonStartPos + buttonMoveOnChange;
    mythicButtonTargetPos = mythicButtonStartPos + buttonMoveOnChange;
    if (mythicButton) mythicButton->gameObject()->SetActive(false);
}

void ChangeInventoryType::OnEnable() { HideOrShow(0.0f); }

void ChangeInventoryType::HideOrShow(float) {
    for (const auto& part : {charactersObj, itemsObj, mythicObj})
        if (part) part->SetActive(GlobalDate::ShowUI);
}

void ChangeInventoryType::Update() {
    engine::Input* input = engine::Input::Current();
    // Uses the current main camera when the one taken in Awake is gone.
    const engine::Camera* view = camera ? camera.Get() : engine::Camera::main();
    if (!input || !input->GetPointerDown() || !view) return;
    const engine::Ray ray = engine::Physics::ScreenRay(*view, glm::vec2(input->pointerPosition()));
    // a ray through two tabs selects both, in this order
    if (itemsButton && itemsButton->Raycast(ray)) SelectItemsButton();
    if (charactersButton && charactersButton->Raycast(ray)) SelectCharactersButton();
    if (mythicButton && mythicButton->Raycast(ray)) SelectMythicButton();
}

// The result's button is always the argument itself, so a missing button gives a tab with a null
// button, which Select turns away. The event pointer leads into this component, so a Tab is for
// immediate use only.
ChangeInventoryType::Tab ChangeInventoryType::TabOf(engine::Collider* button) {
    if (button == charactersButton.Get())
        return {button, charactersSelect.Get(), charactersDeSelect.Get(), characterButtonStartPos, characterButtonTargetPos,
                &OnCharactersButtonClick};
    if (button == mythicButton.Get())
        return {button, mythicSelect.Get(), mythicDeSelect.Get(), mythicButtonStartPos, mythicButtonTargetPos, &OnMythicButtonClick};
    return {button, itemsSelect.Get(), itemsDeSelect.Get(), itemButtonStartPos, itemButtonTargetPos, &OnItemsButtonClick};
}

void ChangeInventoryType::SelectItemsButton() { Select(TabOf(itemsButton.Get())); }
void ChangeInventoryType::SelectCharactersButton() { Select(TabOf(charactersButton.Get())); }
void ChangeInventoryType::SelectMythicButton() { Select(TabOf(mythicButton.Get())); }

void ChangeInventoryType::Select(const Tab& tab) {
    if (!tab.button) return;
    engine::Transform* x = tab.button->transform();
    if (!isCanChange || curButton.Get() == x) return;
    curButton = x;
    // First all three take the unselected look, then the chosen pair is switched over, so one tab
    // at most is lit.
    DeselectAll();
    if (tab.select) tab.select->gameObject()->SetActive(true);
    if (tab.deSelect) tab.deSelect->gameObject()->SetActive(false);
    // Ends the Pulse of the previous tab, which would otherwise loop on. It stands before the
    // event so that a routine started on this component by a handler is not stopped with it.
    StopAllRoutines();
    tab.event->Invoke();
    // This sends the chosen tab home too; the kill that follows removes that move, so it does not
    // pull against the slide forward.
    MoveAllToStartPos();
    engine::DOKill(x);
    // The slide may end after this component or the tab is gone, so the callback holds references
    // it can test, not raw pointers.
    engine::Ref<ChangeInventoryType> self(this);
    engine::Ref<engine::Transform> moved(x);
    engine::DOLocalMove(x, tab.targetPos, buttonMoveOnChangeTime).OnComplete([self, moved] {
        if (self && moved) self->StartRoutine(self->Pulse(moved));
    });
}

engine::Routine ChangeInventoryType::Pulse(engine::Ref<engine::Transform> tab) {
    if (tab) engine::DOKill(tab.Get(), true);
    const glm::vec3 top = buttonStartScale + buttonScaleValue;
    // Goes on until the tab is gone or the next Select stops the routines.
    while (tab) {
        engine::Ref<engine::Transform> pulsing = tab;
        // Copied along with half, so the callback that scales back down needs nothing from this
        // component.
        const glm::vec3 rest = buttonStartScale;
        const float half = buttonScaleTime * 0.5f;
        // Half the time goes up and half down: by default 0.5 seconds to a scale 0.08 larger and
        // 0.5 back, which the wait below covers as one second.
        engine::DOScale(tab.Get(), top, half).SetEase(engine::Ease::Linear).OnComplete([pulsing, rest, half] {
            if (pulsing) engine::DOScale(pulsing.Get(), rest, half).SetEase(engine::Ease::Linear);
        });
        co_await engine::WaitForSeconds(buttonScaleTime);
    }
}

void ChangeInventoryType::DeselectAll() {
    SetShown(itemsSelect, false);
    SetShown(itemsDeSelect, true);
    SetShown(charactersSelect, false);
    SetShown(charactersDeSelect, true);
    SetShown(mythicSelect, false);
    SetShown(mythicDeSelect, true);
}

void ChangeInventoryType::MoveAllToStartPos() {
    if (itemsButton) engine::DOLocalMove(itemsButton->transform(), itemButtonStartPos, buttonMoveOnChangeTime);
    if (charactersButton) engine::DOLocalMove(charactersButton->transform(), characterButtonStartPos, buttonMoveOnChangeTime);
    if (mythicButton) engine::DOLocalMove(mythicButton->transform(), mythicButtonStartPos, buttonMoveOnChangeTime);
}

void ChangeInventoryType::SetCollidersEnabled(bool value) {
    for (const auto& button : {itemsButton, charactersButton, mythicButton})
        if (button) button->SetEnabled(value);
}

void ChangeInventoryType::Show(std::function<void()> calback) {
    if (!IsFirstBattleEnd() || !buttonParrent) return;
    // Reached only past the first-battle check, so until then a hidden row keeps its colliders
    // off.
    SetCollidersEnabled(true);
    // The shown place is the local zero of the row's parent, whereas Hide moves to a world
    // position.
    engine::DOLocalMove(buttonParrent.Get(), glm::vec3(0.0f), hideTime).OnComplete([calback] {
        if (calback) calback();
    });
}

void ChangeInventoryType::Hide(std::function<void()> calback) {
    // The colliders go off as the slide begins, not when it ends, and even if there is no row to
    // move; in that case the callback does not run.
    SetCollidersEnabled(false);
    if (!buttonParrent) return;
    // Without hidePos the target is where the row already stands: nothing moves, but the callback
    // still comes after hideTime.
    const glm::vec3 target = hidePos ? hidePos->position() : buttonParrent->position();
    engine::DOMove(buttonParrent.Get(), target, hideTime).OnComplete([calback] {
        if (calback) calback();
    });
}

// The layout places hold their spot in the row's holder, and the row moves to them within it,
// so a change of layout during the hide or show slide still ends where the row ends.
void ChangeInventoryType::NormalMode() {
    if (horizontalMovePosParrebt && normalModePos)
        engine::DOLocalMove(horizontalMovePosParrebt.Get(), normalModePos->localPosition(), 0.2f);
    if (mythicButton) mythicButton->gameObject()->SetActive(false);
}

void ChangeInventoryType::MythicMode() {
    // When the upgrades are not allowed the present layout stays; this does not switch to the
    // two-tab one.
    if (!ShelfServices::IsEnableMythicUpgrades()) return;
    if (horizontalMovePosParrebt && mysticModePos)
        engine::DOLocalMove(horizontalMovePosParrebt.Get(), mysticModePos->localPosition(), 0.2f);
    if (mythicButton) mythicButton->gameObject()->SetActive(true);
}
