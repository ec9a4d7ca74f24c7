/*
 * Runs a shelf's gestures, scrolling and layout from one frame step. Update first turns the
 * pointer into a scaled per-frame delta, then decides the gesture, then moves either the row or
 * the caught model, and at the end handles a drop and the snap. The routine started by a press
 * settles whether it becomes a swipe or a carry; a release before that decision is a tap. The row
 * moves by easing the holder toward inventoryMoveTarget, which swipes, snaps and slides all write,
 * while cathedCell links the carry, the drop and the flight back.
 */
#include "merge/InventoryShelf.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "foundation/CoroutineTemplate.h"
#include "foundation/Extensions.h"
#include "foundation/SimpleTypeExtentions.h"
#include "merge/CharacterInventoryCell.h"
#include "merge/ItemInventoryCell.h"
#include "merge/ShelfServices.h"

namespace {

// a screen's width or height of pointer movement is worth this much
constexpr float kScaledScreen = 3000.0f;
// a release this far (in cell distances) from where the swipe began ends it
constexpr float kMoveEndShare = 0.4f;

// A press or release on a button of the screen is the button's: the shelf under it takes no
// swipe, carry or tap from it.
bool PointerOnButton() {
    const engine::Input* input = engine::Input::Current();
    if (!input) return false;
    const auto hits = engine::ui::EventSystem::RaycastAll(glm::vec2(input->pointerPosition()));
    // Only the front hit counts, and the search goes up the parents, so a label or image inside a
    // button counts as that button.
    return !hits.empty() && hits.front().gameObject && hits.front().gameObject->GetComponentInParent<engine::ui::Button>();
}

// Only the press leaves buttons out. A gesture that began on the shelf can go on, and end, over a
// button; GestureState makes its own button check before it takes a release as a tap.
bool PointerDown() { return engine::Input::Current() && engine::Input::Current()->GetPointerDown() && !PointerOnButton(); }
bool PointerHeld() { return engine::Input::Current() && engine::Input::Current()->GetPointer(); }
bool PointerUp() { return engine::Input::Current() && engine::Input::Current()->GetPointerUp(); }

}  // namespace

template <class CellT>
void InventoryShelf<CellT>::Awake() {
    // Show slides back to this place, so it is read before a Hide can move the shelf.
    inventoryStartPos = transform()->position();
    camera = engine::Camera::main();
}

template <class CellT>
void InventoryShelf<CellT>::Start() {
    const float moveDeadZone = inventorySettings->moveDeadZone;
    remapDeadZoneX = SimpleTypeExtentions::Remap(moveDeadZone, 0.0f, 3.0f, 0.0f, static_cast<float>(engine::Screen::width()));
    remapDeadZoneY = SimpleTypeExtentions::Remap(moveDeadZone, 0.0f, 3.0f, 0.0f, static_cast<float>(engine::Screen::height()));
    // the strip only catches touches: it goes invisible once the scene stands
    engine::Ref<engine::Collider> strip = rayCatcher;
    CoroutineTemplate::WaitAndDoCoroutine(this, 0.1f, [strip] {
        if (engine::Collider* collider = strip.Get())
            if (auto* renderer = collider->gameObject()->GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
    });
}

template <class CellT>
engine::Ray InventoryShelf<CellT>::PointerRay() const {
    const engine::Camera* view = camera ? camera.Get() : engine::Camera::main();
    if (!view) return {};
    return engine::Physics::ScreenRay(*view, glm::vec2(PointerPosition()));
}

template <class CellT>
glm::vec3 InventoryShelf<CellT>::PointerPosition() const {
    return engine::Input::Current() ? engine::Input::Current()->pointerPosition() : glm::vec3(0.0f);
}

template <class CellT>
bool InventoryShelf<CellT>::PointerOnStrip() const {
    engine::Collider* strip = rayCatcher.Get();
    return strip && strip->Raycast(PointerRay()).has_value();
}

template <class CellT>
CellT* InventoryShelf<CellT>::CellAt(const engine::Ray& ray) const {
    const auto hit = engine::Physics::Raycast(ray, engine::Physics::Infinity, inventorySettings->cellMask);
    if (!hit || !hit->collider) return nullptr;
    return hit->collider->gameObject()->template GetComponentInParent<CellT>();
}

// --- the frame step

template <class CellT>
void InventoryShelf<CellT>::Update() {
    engine::Transform* holder = cellsParrent.Get();
    if (!holder) return;
    PointerMovement();
    GestureState();
    // A press on the resting strip stops a running holder tween and skips the rest of the frame,
    // so neither the easing nor the snap moves the row under the finger.
    if (PointerDown() && !ShelfServices::IsSnappingInInventory() && moveState == MoveState::None && PointerOnStrip()) {
        engine::DOKill(holder);
        return;
    }
    if (moveState == MoveState::MoveObj)
        MoveObject();
    else if (moveState == MoveState::MoveInv)
        MoveInventory();
    if (!IsEasingLocked()) {
        const glm::vec3 local = holder->localPosition();
        // The clamp keeps the step from overshooting the target. With a share of 0.1 and a target
        // 2.7 away, the row moves 0.27 in this frame and 0.243 in the next.
        const float share = std::clamp(inventorySettings->inventoryMoveInterpolation, 0.0f, 1.0f);
        holder->SetLocalPosition(local + (inventoryMoveTarget - local) * share);
    }
    // GestureState has already set moveState back to None on the release frame, so the drop goes
    // by cathedCell and not by the state.
    MoveObjectDrop();
    if (moveState != MoveState::MoveInv) Snap();
}

template <class CellT>
void InventoryShelf<CellT>::PointerMovement() {
    if (PointerHeld()) {
        const glm::vec2 position(PointerPosition());
        // Previous minus current: a move to the right gives a negative x. A zero prewMousePos
        // means there is no earlier sample, so the first held frame makes no jump from the screen
        // corner.
        if (prewMousePos != glm::vec2(0.0f)) delta = prewMousePos - position;
        prewMousePos = position;
    } else {
        prewMousePos = glm::vec2(0.0f);
        delta = glm::vec2(0.0f);
    }
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // Scaling makes a swipe independent of the resolution: 54 pixels on a 1080 pixel wide screen
    // become 150 units.
    delta.x = SimpleTypeExtentions::Remap(delta.x, -w, w, -kScaledScreen, kScaledScreen);
    delta.y = SimpleTypeExtentions::Remap(delta.y, -h, h, -kScaledScreen, kScaledScreen);
}

template <class CellT>
void InventoryShelf<CellT>::GestureState() {
    if (PointerUp()) {
        // This must be tested before moveState is cleared below, or the end of a swipe or carry
        // would also count as a tap.
        if (PointerOnStrip() && moveState == MoveState::None && !PointerOnButton()) {
            StopWaitPlayerMove();
            JumpObject();
        }
        // a decision still waiting would take the next press elsewhere for this one
        StopWaitPlayerMove();
        moveState = MoveState::None;
        // The start position is minus infinity until the first swipe begins, and a distance from
        // it would be meaningless. With cells 1.7 apart the end event needs a shift of at least
        // 0.68.
        const bool swiped = std::isfinite(startMoveInventoryPos.x);
        const float distance = swiped && cellsParrent ? glm::distance(startMoveInventoryPos, cellsParrent->position()) : 0.0f;
        if (swiped && distance >= kMoveEndShare * inventorySettings->distanceBetweenCells) OnMoveInventoryEnd.Invoke();
        return;
    }
    if (moveState == MoveState::None && PointerDown() && PointerOnStrip()) {
        // One decision routine at a time: two of them could set moveState and cathedCell for the
        // same press.
        StopWaitPlayerMove();
        waitPlayerRoutine = StartRoutine(WaitPlayerMove());
    }
}

template <class CellT>
void InventoryShelf<CellT>::StopWaitPlayerMove() {
    if (waitPlayerRoutine) StopRoutine(waitPlayerRoutine);
    waitPlayerRoutine = {};
}

template <class CellT>
engine::Routine InventoryShelf<CellT>::WaitPlayerMove() {
    // Kept from before the loop, because the pointer may have left the cell by the time the
    // vertical movement is large enough.
    const engine::Ray pressRay = PointerRay();
    while (true) {
        // delta covers a single frame, so a slow drag can stay undecided for many frames. The
        // horizontal test comes first: a diagonal move that passes both limits is a swipe.
        if (std::abs(delta.x) > remapDeadZoneX) {
            moveState = MoveState::MoveInv;
            OnMoveInventoryStart.Invoke();
            if (cellsParrent) startMoveInventoryPos = cellsParrent->position();
            // The routine ends here, so the handle is emptied and StopWaitPlayerMove finds nothing
            // to stop.
            waitPlayerRoutine = {};
            co_return;
        }
        if (std::abs(delta.y) > remapDeadZoneY && PointerHeld()) {
            CellT* cell = CellAt(pressRay);
            // When the cell can't be caught the loop goes on, and the same press may still become
            // a swipe.
            if (cell && cell->ModelTransform() && CanCatch(*cell)) {
                cathedCell = cell;
                moveState = MoveState::MoveObj;
                ShelfServices::PlaySound(SoundController::SoundKey::OnItemPick);
                waitPlayerRoutine = {};
                co_return;
            }
        }
        co_await engine::NextFrame();
    }
}

template <class CellT>
void InventoryShelf<CellT>::MoveInventory() {
    engine::Transform* holder = cellsParrent.Get();
    // A tween left on the holder would fight the swipe for its position.
    engine::DOKill(holder);
    if (delta.x != 0.0f) OnRowSwiped();
    if (!isMoveInventory) return;
    const glm::vec3 local = holder->localPosition();
    // The lead starts from the current position, not from the old target, so a finger at rest
    // stops the row at once. A delta of -150 with a smooth of 0.018 puts the target 2.7 to the
    // right, which follows the finger.
    inventoryMoveTarget = {local.x - delta.x * inventorySettings->inventoryMoveSmooth, local.y, local.z};
}

template <class CellT>
void InventoryShelf<CellT>::MoveObject() {
    CellT* cell = cathedCell.Get();
    if (!isDropItemsInInventory || !cell || !HasItems(*cell) || !PointerHeld()) return;
    engine::Collider* plane = movePlane.Get();
    engine::Transform* model = cell->ModelTransform();
    if (!plane || !model) return;
    const auto hit = plane->Raycast(PointerRay());
    if (!hit) return;
    OnCarryHit(*cell);
    engine::Ref<InventoryShelf> self(this);
    // cathedCell is read again when the tween ends, since the carry may be over by then; with no
    // caught cell the hook is not called.
    engine::DOMove(model, hit->point + inventorySettings->moveOffset, inventorySettings->cathedItemMoveSmooth).OnComplete([self] {
        if (self)
            if (CellT* caught = self->cathedCell.Get()) self->OnCarryTweenEnded(*caught);
    });
}

template <class CellT>
void InventoryShelf<CellT>::MoveObjectDrop() {
    CellT* cell = cathedCell.Get();
    // Nothing here empties cathedCell after the drop. It stays set until ClearCathedItems or
    // MoveCathedItemsBack is called.
    if (!isDropItemsInInventory || !PointerUp() || !cell || !HasItems(*cell)) return;
    Drop(*cell);
}

template <class CellT>
void InventoryShelf<CellT>::Drop(CellT& cell) {
    OnItemDrop.Invoke(&cell, PointerPosition(), true);
}

template <class CellT>
void InventoryShelf<CellT>::JumpObject() {
    if (!isDropItemsInInventory) return;
    Tap(CellAt(PointerRay()));
}

template <class CellT>
void InventoryShelf<CellT>::Tap(CellT* cell) {
    if (cell && cell->ModelTransform() && HasItems(*cell) && autoDropPoint)
        OnItemDrop.Invoke(cell, autoDropPoint->position(), false);
}

template <class CellT>
void InventoryShelf<CellT>::Snap() {
    engine::Transform* holder = cellsParrent.Get();
    // A slide to a chosen cell has priority; this returns until that tween is no longer active.
    if (!holder || slideToCell_.IsActive()) return;
    if (ShelfServices::IsSnappingInInventory()) {
        const float x = holder->position().x;
        float nearest = 0.0f;
        float best = std::numeric_limits<float>::infinity();
        for (float snap : cellsSnapPos) {
            // The strict comparison keeps the earlier cell when two are equally near. For snap
            // positions 1.7, 0 and -1.7, an x of 1.0 picks 1.7.
            if (std::abs(snap - x) < best) {
                best = std::abs(snap - x);
                nearest = snap;
            }
        }
        // the easing goes the same way, so the row comes to rest on the cell
        inventoryMoveTarget.x = nearest;
        engine::DOLocalMoveX(holder, nearest, inventorySettings->snapInvMoveTime).SetEase(engine::Ease::OutBack, 2.0f);
        return;
    }
    // Before the first layout there are no limits, and front() and back() need at least one entry.
    if (cellsSnapPos.empty()) return;
    const glm::vec3 local = holder->localPosition();
    // Without snapping only the ends are enforced. The list is descending, so its front is the
    // upper limit and its back the lower: with limits 1.7 and -1.7, a row at 2.0 is eased back to
    // 1.7.
    if (local.x > cellsSnapPos.front()) inventoryMoveTarget = {cellsSnapPos.front(), local.y, local.z};
    if (local.x < cellsSnapPos.back()) inventoryMoveTarget = {cellsSnapPos.back(), local.y, local.z};
}

// --- layout

template <class CellT>
float InventoryShelf<CellT>::StripScaleX(float w) const {
    // with no cell the width would be 1 - d: the strip keeps a positive size
    return std::max(w + 1.0f, 1.0f);
}

template <class CellT>
void InventoryShelf<CellT>::RebuildCells(int count, const std::function<void(CellT& cell, int index)>& give) {
    engine::Transform* holder = cellsParrent.Get();
    if (!holder) return;
    Extensions::DestroyAllChild(holder);
    cells.clear();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* made = engine::Instantiate(cellPrefab, holder);
        CellT* cell = made ? made->GetComponent<CellT>() : nullptr;
        // A failed cell is left out, so the cells list has no gaps, but `give` still gets the
        // index of the entry. After a failure the two indices differ.
        if (!cell) continue;
        cells.emplace_back(cell);
        give(*cell, i);
    }
    SetCellsPos();
    const float first = cellsSnapPos.empty() ? 0.0f : cellsSnapPos.front();
    // the layout's own snap would pull against the slide to the first cell
    engine::DOKill(holder);
    engine::Ref<InventoryShelf> self(this);
    SlideTo(first, engine::DOLocalMoveX(holder, first, 0.1f).OnComplete([self] {
        if (self) self->Snap();
    }));
}

template <class CellT>
void InventoryShelf<CellT>::SlideTo(float x, engine::Tween slide) {
    // Snap checks this handle, so each slide that must not be pulled aside has to come through
    // here.
    slideToCell_ = slide;
    // the easing goes the same way
    inventoryMoveTarget.x = x;
}

template <class CellT>
void InventoryShelf<CellT>::SetCellsPos() {
    const float d = inventorySettings->distanceBetweenCells;
    const int n = static_cast<int>(cells.size());
    // Three cells 1.7 apart give w = 3.4: the cells stand at -1.7, 0 and 1.7, and the snap list is
    // 1.7, 0, -1.7. The signs are opposite because the holder moves right to bring a left cell to
    // the middle.
    const float w = d * static_cast<float>(n - 1);
    cellsSnapPos.clear();
    cellsGridStart = -w / 2.0f;
    for (int i = 0; i < n; ++i)
        if (CellT* cell = cells[static_cast<std::size_t>(i)].Get())
            cell->transform()->SetLocalPosition({-w / 2.0f + static_cast<float>(i) * d, 0.0f, 0.0f});
    if (engine::Collider* strip = rayCatcher.Get()) {
        const glm::vec3 scale = strip->transform()->localScale();
        strip->transform()->SetLocalScale({StripScaleX(w), scale.y, scale.z});
    }
    // entry i centres cell i; with no cell the list holds d / 2
    if (n == 0) {
        cellsSnapPos.push_back(d / 2.0f);
    } else {
        for (int i = 0; i < n; ++i) cellsSnapPos.push_back(w / 2.0f - static_cast<float>(i) * d);
    }
    Snap();
    isInited = true;
    if (engine::Transform* holder = cellsParrent.Get()) {
        const glm::vec3 local = holder->localPosition();
        // Written after Snap so that the first cell wins over the target Snap may have chosen. The
        // list has at least one entry here, even with no cells.
        inventoryMoveTarget = {cellsSnapPos.front(), local.y, local.z};
    }
}

// --- moves of the whole shelf and its models

template <class CellT>
void InventoryShelf<CellT>::Show(std::function<void()> calback) {
    OnShowStarted();
    Slide(inventoryStartPos, std::move(calback), true);
}

template <class CellT>
void InventoryShelf<CellT>::Hide(std::function<void()> calback) {
    OnHideStarted();
    // Without a hide position the shelf stays where it is, but the callback and the event still
    // come at the end of the tween.
    Slide(inventoryHidePos ? inventoryHidePos->position() : transform()->position(), std::move(calback), false);
}

template <class CellT>
void InventoryShelf<CellT>::Slide(const glm::vec3& target, std::function<void()> calback, bool showing) {
    engine::Ref<InventoryShelf> self(this);
    engine::DOMove(transform(), target, inventorySettings->inventoryHideTime).OnComplete([self, calback, showing] {
        // The caller's callback comes before the check of self, so it doesn't depend on the shelf
        // still existing. The event and then the shelf's own hook follow.
        if (calback) calback();
        if (!self) return;
        (showing ? self->OnShow : self->OnHide).Invoke();
        if (showing)
            self->OnShown();
        else
            self->OnHidden();
    });
}

template <class CellT>
void InventoryShelf<CellT>::MoveItemAutoDrop(engine::Transform* model, const glm::vec3& target) {
    if (!model) return;
    engine::Ref<engine::Rigidbody> body(model->gameObject()->GetComponent<engine::Rigidbody>());
    engine::DOJump(model, target, inventorySettings->autoJumpForce, 1, inventorySettings->autoJumpTime)
        .SetEase(engine::Ease::Linear)
        .OnComplete([body] {
            // On landing the sideways speed is removed and the vertical speed cut to a third: (3,
            // -6, 1) becomes (0, -2, 0).
            if (engine::Rigidbody* rb = body.Get()) rb->SetVelocity({0.0f, rb->velocity().y / 3.0f, 0.0f});
        });
}

template <class CellT>
void InventoryShelf<CellT>::MoveCathedItemsBack() {
    CellT* cell = cathedCell.Get();
    if (!cell) return;
    if (engine::Transform* model = cell->ModelTransform()) {
        // The carry tween may still be running and would pull the model back toward the pointer.
        engine::DOKill(model);
        engine::Ref<InventoryShelf> self(this);
        // The cell is held separately because cathedCell is emptied below, before the flight ends.
        engine::Ref<CellT> home(cell);
        engine::DOLocalMove(model, glm::vec3(0.0f), 0.2f).OnComplete([self, home] {
            if (self && home) self->OnMovedBack(*home.Get());
        });
    }
    cathedCell.reset();
}

template <class CellT>
CellT* InventoryShelf<CellT>::GetCurCell() const {
    if (!cellsParrent || cells.empty()) return nullptr;
    const float x = cellsParrent->position().x;
    std::size_t index = 0;
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < cellsSnapPos.size(); ++i) {
        if (std::abs(cellsSnapPos[i] - x) < best) {
            best = std::abs(cellsSnapPos[i] - x);
            index = i;
        }
    }
    // Without snap positions the index stays 0, which gives the first cell. The bound protects the
    // lookup, and a cell that no longer exists comes back as null.
    return index < cells.size() ? cells[index].Get() : nullptr;
}

template <class CellT>
glm::vec3 InventoryShelf<CellT>::MoveInventoryToItem(CellT* cell) {
    const auto at = std::find_if(cells.begin(), cells.end(), [cell](const engine::Ref<CellT>& c) { return c.Get() == cell; });
    engine::Transform* holder = cellsParrent.Get();
    // A cell that is not on this shelf starts no slide and leaves the flags as they are.
    if (!holder || at == cells.end()) return transform()->position();
    const std::size_t index = static_cast<std::size_t>(at - cells.begin());
    if (index >= cellsSnapPos.size()) return transform()->position();
    // held during the slide, then as they were (the tutorial may have locked the row)
    const bool couldMove = isMoveInventory, couldDrop = isDropItemsInInventory;
    isMoveInventory = false;
    isDropItemsInInventory = false;
    engine::DOKill(holder);
    engine::Ref<InventoryShelf> self(this);
    SlideTo(cellsSnapPos[index], engine::DOMoveX(holder, cellsSnapPos[index], 0.5f).OnComplete([self, couldMove, couldDrop] {
        if (!self) return;
        self->isMoveInventory = couldMove;
        self->isDropItemsInInventory = couldDrop;
    }));
    return transform()->position();
}

// The member bodies are in this source file, so a shelf with another cell type needs its own
// instantiation here to link.
template class InventoryShelf<ItemInventoryCell>;
template class InventoryShelf<CharacterInventoryCell>;
