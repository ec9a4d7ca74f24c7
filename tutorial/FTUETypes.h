#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/json/Fields.h"
#include "foundation/LevelsController.h"

// The authored tutorial step and its enumerations; the tutorial controller names them as its own.

// how the finger moves
enum class TutorialMoveType : int { None = 0, MoveToTarget = 1, RepeatMove = 2, SelectOne = 3 };

// what ends a part
enum class TutorialCompleteType : int {
    None = 0,
    UIButton = 1,
    TachToScreen = 2,
    DropItem = 3,
    MoveInventory = 4,
    OpenItemsInventory = 5,
    OpenCharactersInventory = 6,
    DropCharacter = 7,
    OpenMythicUpgradeInventory = 8,
    SelectMythicCharacter = 9,
    SelectPassive = 10,
};

// how the finger's target is found at run time
enum class TargetGetType : int {
    None = 0,
    Select = 1,
    GetCurCell = 2,
    GetInventoryMovePoints = 3,
    GetCreateButton = 4,
    GetFightButton = 5,
    GetFirstPlayerSelectArmyButton = 6,
    GetToFightButtonInBattle = 7,
    GetUltimateButton = 8,
    GetOpenItemsInventoryButton = 9,
    GetOpenCharactersInventoryButton = 10,
    GetCurCellCharacters = 11,
    GetCellFromItemAndMove = 12,
    GetOpenMythicInventoryButton = 13,
    GetCurCellMythic = 14,
    GetUpgradeMythicButton = 15,
    GetPassiveUICellsButton = 16,
};

// One authored tutorial step; the tutorial changes timeout, target and target list at run time.
struct TutorialPartSettings {
    bool isUITutorial = false;  // screen-space finger rather than the world finger
    TutorialMoveType tutorialType = TutorialMoveType::None;
    TutorialCompleteType tutorialCompleteType = TutorialCompleteType::None;
    LevelsController::LevelKeyData tutorialScene = LevelsController::LevelKeyData::MergeLevel;
    TargetGetType targetGetType = TargetGetType::None;
    float timeout = 0.0f;  // seconds before the finger shows
    engine::Ref<engine::Transform> targetMoveObjectFromFinger;
    glm::vec3 targetObjectOffset{0.0f};
    // shelves
    bool setInventorySettingAfterTimeout = false;
    bool isEnableInventoryMove = false;
    bool isEnableInventoryDrop = false;
    bool isEnableInventoryTypeChange = false;
    // moving finger
    std::vector<engine::Ref<engine::Transform>> repeatMoveTargetList;
    glm::vec3 repeatTargetObjectOffset{0.0f};
    // the scene objects of an authored target list, by name (kinds None and Select)
    std::vector<std::string> repeatMoveTargetNames;
    // the hint's localisation key; empty hides the hint
    std::string tip;
    // authored values; the scene targets are found at run time
    FIELDS(isUITutorial, tutorialType, tutorialCompleteType, tutorialScene, targetGetType, timeout, targetObjectOffset,
           setInventorySettingAfterTimeout, isEnableInventoryMove, isEnableInventoryDrop, isEnableInventoryTypeChange,
           repeatTargetObjectOffset, repeatMoveTargetNames, tip)

    bool IsMoveToTargetTutorial() const { return tutorialType == TutorialMoveType::MoveToTarget; }
    bool IsRepeatMoveTutorial() const { return tutorialType == TutorialMoveType::RepeatMove; }
    bool IsNotMoveToTargetTutorial() const { return tutorialType != TutorialMoveType::MoveToTarget; }
    bool IsMergeScene() const { return tutorialScene == LevelsController::LevelKeyData::MergeLevel; }
};

// The four authored tutorials, as data/tutorial_parts.json holds them.
struct TutorialPartLists {
    std::vector<TutorialPartSettings> main;
    std::vector<TutorialPartSettings> characterMerge;
    std::vector<TutorialPartSettings> mythicMerge;
    std::vector<TutorialPartSettings> passiveUI;
    FIELDS(main, characterMerge, mythicMerge, passiveUI)

    // "" when every finger has something to point at found the way its move needs, else the field
    std::string Check() const;
};
