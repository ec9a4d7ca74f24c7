#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "progression/LeagueValuesData.h"

// The pop-up of a newly reached league: its medal and stars, the item it unlocks as a photographed
// model with its name, and the league's name typed in letter by letter.
class NewLocationUIController : public engine::Component {
public:
    glm::vec3 cameraSpawnOffset{0.0f, -0.45f, 2.2f};
    engine::Ref<engine::ui::CanvasGroup> content;
    engine::Ref<engine::ui::Button> continueButton;  // the win screen sets its action
    engine::Ref<engine::ui::Text> leagueName;
    engine::Ref<engine::ui::Text> itemName;
    engine::Ref<engine::ui::RawImage> itemImage;
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    engine::Ref<engine::ui::Image> leagueMedal;  // tinted with the league's colour
    engine::Ref<engine::Transform> itemParrent;
    engine::Prefab itemsRewardPrefab;  // a LeagueStarPrefab
    engine::Ref<engine::Transform> itemsRewardParrent;

    static constexpr float kLetterTime = 0.05f;

    void Setup(LeagueValuesData::LeagueEnum league);
    void Show();
    void Hide();

private:
    engine::Routine TypeName(std::string name);
    engine::Routine StartParticles();
};
