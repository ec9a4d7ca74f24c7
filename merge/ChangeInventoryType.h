#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"

// The row of three 3D tabs under the shelves (items, characters, mythic characters). A tapped
// tab lights up, slides forward and pulses, and tells the merge scene which shelf to show. The
// row slides out of view and back, and has a two-tab and a three-tab layout.
class ChangeInventoryType : public engine::Component {
public:
    // editor
    engine::Ref<engine::Transform> buttonParrent;
    engine::Ref<engine::Transform> horizontalMovePosParrebt;
    engine::Ref<engine::Transform> normalModePos;
    engine::Ref<engine::Transform> mysticModePos;
    engine::Ref<engine::Collider> itemsButton;
    engine::Ref<engine::Collider> charactersButton;
    engine::Ref<engine::Collider> mythicButton;
    engine::Ref<engine::Transform> hidePos;
    float hideTime = 0.3f;
    glm::vec3 buttonMoveOnChange{0.0f, 0.0f, 0.2f};
    float buttonMoveOnChangeTime = 0.2f;
    glm::vec3 buttonScaleValue{0.08f};
    float buttonScaleTime = 1.0f;
    engine::Ref<engine::Transform> charactersSelect, charactersDeSelect;
    engine::Ref<engine::Transform> itemsSelect, itemsDeSelect;
    engine::Ref<engine::Transform> mythicSelect, mythicDeSelect;
    engine::Ref<engine::GameObject> charactersObj, itemsObj, mythicObj;
    // run time
    engine::Ref<engine::Camera> camera;
    glm::vec3 itemButtonStartPos{0.0f}, characterButtonStartPos{0.0f}, mythicButtonStartPos{0.0f};
    glm::vec3 itemButtonTargetPos{0.0f}, characterButtonTargetPos{0.0f}, mythicButtonTargetPos{0.0f};
    glm::vec3 buttonStartScale{1.0f};
    bool isCanChange = true;
    engine::Event<> OnItemsButtonClick;
    engine::Event<> OnCharactersButtonClick;
    engine::Event<> OnMythicButtonClick;
    engine::Ref<engine::Transform> curButton;

    void SelectItemsButton();
    void SelectCharactersButton();
    void SelectMythicButton();
    void DeselectAll();
    void MoveAllToStartPos();
    // Slides the row in, only once the first battle has ended (else the callback never comes).
    void Show(std::function<void()> calback = {});
    void Hide(std::function<void()> calback = {});
    void NormalMode();
    // three tabs, if remote configuration allows mythic upgrades
    void MythicMode();
    // the tabs' visible parts follow the debug console's UI switch
    void HideOrShow(float);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    struct Tab {
        engine::Collider* button;
        engine::Transform* select;
        engine::Transform* deSelect;
        glm::vec3 startPos;
        glm::vec3 targetPos;
        engine::Event<>* event;
    };
    Tab TabOf(engine::Collider* button);
    void Select(const Tab& tab);
    void SetCollidersEnabled(bool value);
    engine::Routine Pulse(engine::Ref<engine::Transform> tab);
};
