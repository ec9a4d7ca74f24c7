#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "merge/InventorySettings.h"

// The mechanics every shelf shares: a row of cells on a holder that a horizontal swipe scrolls
// and that settles with a cell in the middle; a vertical drag that starts on a cell lifts its
// model and carries it on the move plane; a release raises a drop; a tap sends the model to the
// barrel. The items, characters and mythic shelves are variants: each gives its differences as
// the overrides at the bottom. CellT is the shelf's cell, with ModelTransform() (its model, or
// none) and ItemPos().
template <class CellT>
class InventoryShelf : public engine::Component {
public:
    using MoveState = InventorySettings::MoveState;

    // editor
    std::shared_ptr<InventorySettings> inventorySettings = std::make_shared<InventorySettings>();
    engine::Prefab cellPrefab;  // one cell object, its CellT on the root
    engine::Ref<engine::Transform> cellsParrent;
    engine::Ref<engine::Collider> rayCatcher;  // the strip presses and releases must hit; it has a mesh renderer
    engine::Ref<engine::Collider> movePlane;
    engine::Ref<engine::Transform> inventoryHidePos;
    engine::Ref<engine::Transform> autoDropPoint;

    // run time
    std::vector<engine::Ref<CellT>> cells;
    std::vector<float> cellsSnapPos;  // holder local x that centres each cell, descending
    engine::Ref<engine::Camera> camera;
    MoveState moveState = MoveState::None;
    engine::Ref<CellT> cathedCell;
    glm::vec3 inventoryStartPos{0.0f};
    glm::vec3 inventoryMoveTarget{0.0f};
    float remapDeadZoneX = 0.0f;
    float remapDeadZoneY = 0.0f;
    bool isInited = false;
    bool isMoveInventory = true;
    bool isDropItemsInInventory = true;
    glm::vec2 prewMousePos{0.0f};
    glm::vec2 delta{0.0f};
    engine::RoutineHandle waitPlayerRoutine;
    glm::vec3 startMoveInventoryPos{-std::numeric_limits<float>::infinity()};
    float cellsGridStart = 0.0f;  // local x of the first cell at the last layout

    // a carried model was released (pointer screen position, true) or a cell was tapped (the
    // world point the model jumps to, false)
    engine::Event<CellT*, glm::vec3, bool> OnItemDrop;
    engine::Event<> OnMoveInventoryStart;
    engine::Event<> OnMoveInventoryEnd;
    engine::Event<> OnShow;
    engine::Event<> OnHide;

    // The tap jump of a model to a world point.
    void MoveItemAutoDrop(engine::Transform* model, const glm::vec3& target);
    // The carried model flies back into its cell; nothing to do without one.
    void MoveCathedItemsBack();
    void ClearCathedItems() { cathedCell.reset(); }
    void Show(std::function<void()> calback = {});
    void Hide(std::function<void()> calback = {});
    // the cell nearest the middle
    CellT* GetCurCell() const;
    // Centres the cell (moves and drops are held meanwhile); returns the shelf's world position.
    glm::vec3 MoveInventoryToItem(CellT* cell);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    // Empties the holder and makes one cell per entry; `give` hands cell i its entry. Then the
    // layout and a short slide to the first cell.
    void RebuildCells(int count, const std::function<void(CellT& cell, int index)>& give);
    void SetCellsPos();
    void Snap();
    CellT* CellAt(const engine::Ray& ray) const;
    engine::Ray PointerRay() const;
    glm::vec3 PointerPosition() const;

    // --- what each shelf does its own way
    // a press on this cell may start a carry (it has a model and is not locked)
    virtual bool CanCatch(CellT& cell) = 0;
    // the carry, the drop and the tap need something in the cell (reading it may flash the cell)
    virtual bool HasItems(CellT&) { return true; }
    // a tap (the cell under the pointer, or none)
    virtual void Tap(CellT* cell);
    // a release while a model is carried
    virtual void Drop(CellT& cell);
    // the strip's width for cells spread over w
    virtual float StripScaleX(float w) const;
    // the tutorial holds the row still
    virtual bool IsEasingLocked() const { return false; }
    // the character shelves' fix flags follow these moments
    virtual void OnRowSwiped() {}
    virtual void OnCarryHit(CellT&) {}
    virtual void OnCarryTweenEnded(CellT&) {}
    virtual void OnMovedBack(CellT&) {}
    virtual void OnShowStarted() {}
    virtual void OnShown() {}
    virtual void OnHideStarted() {}
    virtual void OnHidden() {}

private:
    // A slide to a chosen cell (after a layout, or the tutorial's move to a cell); the snap
    // waits for it, or it would pull the row to the cell nearest its start instead.
    void SlideTo(float x, engine::Tween slide);
    engine::Tween slideToCell_;
    // the show or hide slide, then its callback and event
    void Slide(const glm::vec3& target, std::function<void()> calback, bool showing);
    void PointerMovement();
    void GestureState();
    void MoveInventory();
    void MoveObject();
    void MoveObjectDrop();
    void JumpObject();
    bool PointerOnStrip() const;
    engine::Routine WaitPlayerMove();
    void StopWaitPlayerMove();
};
