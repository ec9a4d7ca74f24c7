#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "characters/MythicCharacterData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The panel of the Mystical character on the mythic podium: name, element, level, power and the
// experience bar between the thresholds of its level and the next. While characters are fed it
// previews the experience (a second bar, a badge of the levels to gain, the power to come); during
// the upgrade run the bar fills level by level while the level counts up.
class MythicUpgradeUI : public engine::Component {
public:
    // editor
    engine::Ref<engine::ui::CanvasGroup> content;
    engine::Ref<engine::ui::RectTransform> BG;
    engine::Ref<engine::ui::RectTransform> fillParrent;
    engine::Ref<engine::ui::RectTransform> mergePosPoint;
    engine::Ref<engine::ui::RectTransform> mergeEndPosPoint;
    float upgradeAnimationTime = 2.0f;
    engine::Ref<engine::ui::Text> nametext;
    engine::Ref<engine::ui::Image> elementImage;
    engine::Ref<engine::ui::Text> levelText;
    std::string levelTextFormat = "{0}{1}";  // the level, and "级"
    engine::Ref<engine::Transform> addLevelTextParrent;
    engine::Ref<engine::ui::Text> addLevelText;
    std::string addLevelTextFormat = "+{0}级";
    engine::Ref<engine::ui::Text> powerText;
    engine::Ref<engine::ui::Image> curLevelSliderFillImage;
    engine::Ref<engine::ui::Image> addLevelSliderFillImage;
    engine::Ref<engine::ui::Text> curLevelXpText;
    engine::Ref<engine::ui::Text> nextLevelXpText;
    std::string levelXptextFormat = "{0}";
    // says that a character at the top level takes no more food
    engine::Ref<engine::ui::Text> topLevelText;
    // run time
    std::shared_ptr<MythicCharacterData> workData;
    int workCharacterStartLevel = 0;
    glm::vec3 contentStartPos{0.0f};
    glm::vec3 BGStartPos{0.0f};
    int lastAddLevelValue = 0;
    int lastPowerValue = 0;

    // Shows the record; also opens the panel when isShow.
    void Setup(std::shared_ptr<MythicCharacterData> data, bool isShow);
    // Previews the experience the fed characters will give (oldPowerValue is not read).
    void UpdateValues(float oldPowerValue, float newPowerValue);
    // The bar fills level by level from the character's level to that of the new experience.
    void StartUpgradeAnimation(int curCharacterLevel, float newPowerValue);
    // the backdrop moves up while the characters are eaten, and on when they are gone
    void MoveToMergePos();
    void MoveToMergeEndPos();
    void Show();
    void Hide();
    void Clear();
    // A feed refused: the character is already at the top level.
    void ShowTopLevel();

    // The count of a label from one value to another, "级" as the format's second value.
    engine::Routine AnimateTextRoutine(engine::Ref<engine::ui::Text> text, int initValue, int maxValue, std::string format,
                                       float duration);

protected:
    void Awake() override;

private:
    engine::Routine UpgradeAnimation(int curCharacterLevel, float newPowerValue);
    // the place of an experience within a level's span, 0 to 1
    static float FractionInLevel(float xp, int level);
    void TypeThresholds(int level);
    void ScaleBadge(float x, bool shownAfter);
    engine::RoutineHandle powerCount_;
    engine::RoutineHandle topLevelMessage_;
};
