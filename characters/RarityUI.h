#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "characters/BattleCharacterData.h"
#include "characters/ElementData.h"
#include "characters/RarityData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The rarity reveal of a new character: the ladder of rarity bands lights up from Common to the
// character's own band, the power counts up, then the ladder slides aside and the name is typed.
class RarityUI : public engine::Component {
public:
    // one band of the ladder
    struct RarityKeyValue {
        RarityData::RarityEnum key = RarityData::RarityEnum::Common;
        engine::Ref<engine::Transform> bg;          // the highlight, shown while the band is lit
        engine::Ref<engine::Transform> rarityText;  // the band's label
        std::vector<engine::Ref<engine::Transform>> linePart;
        std::vector<engine::Ref<engine::ui::Image>> coloredLinePart;
    };
    using ParticleList = std::vector<engine::Ref<engine::ParticleSystem>>;

    float showTime = 3.0f;
    engine::Ref<engine::Transform> content;
    std::vector<RarityKeyValue> parts;  // band i is rarity i
    engine::Ref<engine::ui::Text> powerText;
    float oneLineShowTimePercent = 70.0f;
    float pauseTimePercent = 30.0f;
    float endPauseTime = 0.5f;
    engine::Ref<engine::ui::RectTransform> rarityPlanesParrent;
    engine::Ref<engine::ui::RectTransform> rarityPlanesTargetMovePoint;
    engine::Ref<engine::ui::RectTransform> namePlaneParrent;
    engine::Ref<engine::ui::Text> namePlaneText;
    ParticleList connectedParticles;
    int particleSystemPlayCoef = 2;
    std::map<RarityData::RarityEnum, ParticleList> rarityParticles;
    std::map<RarityData::RarityEnum, ParticleList> endrarityParticles;
    engine::Ref<engine::ui::Image> elementImage;
    float oneLineShowTimeCalculated = 0.0f;
    float pauseTimeCalculated = 0.0f;
    glm::vec3 startRarityPlanesPosition{0.0f};
    glm::vec3 startNamePlanePos{0.0f};

    // the band colours and the element icons; the data holder's when not set
    const RarityData* rarityData = nullptr;
    const ElementData* elementData = nullptr;

    // Starts the reveal of the character; a reveal still running is replaced.
    void Show(std::shared_ptr<BattleCharacterData> data);
    // Stops the reveal and closes the panel.
    void Hide();
    engine::Routine AnimateTextRoutine(engine::Ref<engine::ui::Text> label, int initValue, int maxValue,
                                       std::string format, float duration);

    // how many segments of the last band the reveal fills, before the random part is added
    static int LastBandBase(int power, int firstBandLines);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Reveal(std::shared_ptr<BattleCharacterData> data);
    void ResetBands();
    // ends the tweens a reveal left on the panel's pieces
    void KillRevealTweens();
    const RarityData& Rarities() const;
    const ElementData& Elements() const;
    void ShowElementIcon(const MergeCharacterData& data);
    engine::Color ColorOf(RarityData::RarityEnum rarity) const;
    static void StopAll(const ParticleList& list);
    static void PlayAll(const ParticleList& list);
};
