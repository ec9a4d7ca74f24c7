#pragma once
#include <map>
#include <string>
#include <vector>

#include "characters/ChanceStruct.h"
#include "characters/RarityData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The merge scene's stacked chance bar: one coloured segment per rarity that can come out of the
// barrel, each with its percentage.
class ChanceUI : public engine::Component {
public:
    struct ImageText {
        engine::Ref<engine::ui::Image> fillImage;
        engine::Ref<engine::ui::Text> chanceText;
    };
    struct ChanceValue {
        RarityData::RarityEnum rarity = RarityData::RarityEnum::Common;
        float chance = 0.0f;
        ChanceValue(RarityData::RarityEnum rarity, float chance) : rarity(rarity), chance(chance) {}
    };

    engine::Ref<engine::ui::CanvasGroup> content;
    engine::Ref<engine::Transform> partParrent;
    std::vector<ImageText> parts;
    std::string textFormat = "{0}%";
    engine::Ref<engine::Transform> leftEnd;
    engine::Ref<engine::Transform> rightEnd;
    std::map<RarityData::RarityEnum, engine::Color> rarityColorrs;
    ChanceStruct prewChance;
    bool isShowed = false;

    // Shows or refreshes the bar; the same chances while shown change nothing.
    void Show(const ChanceStruct& chance);
    // Empties and hides the bar; the previous chances stay.
    void Hide();
    // Counts a label from one whole number to another, one step per frame.
    engine::Routine AnimateTextRoutine(engine::Ref<engine::ui::Text> label, int startValue, int maxValue,
                                       std::string format, float duration);

protected:
    void Awake() override;

private:
    void AnimateBar(const std::vector<ChanceValue>& chances);
    // ends a segment's running count so it cannot write over its label
    void StopLabelRoutine(std::size_t segment);

    std::vector<engine::RoutineHandle> labelRoutines_;
};
