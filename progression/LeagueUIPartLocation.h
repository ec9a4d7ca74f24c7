#pragma once
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "progression/LeagueValuesData.h"

// A league's header on the board: its medal, name and stars, and a picture of the item it unlocks.
// The board's next-league card is the same header above the rows.
class LeagueUIPartLocation : public engine::Component {
public:
    glm::vec3 cameraSpawnOffset{0.0f, -0.45f, 2.2f};
    engine::Prefab itemsRewardPrefab;  // a LeagueStarPrefab
    engine::Ref<engine::Transform> itemsRewardParrent;
    engine::Ref<engine::ui::RawImage> rewardImage;
    engine::Ref<engine::ui::Text> leagueNameText;
    std::string leagueNameTextFormat = "{0} {1}";
    std::string leagueTextLocKey = "league_word";
    engine::Ref<engine::ui::Image> leagueMedal;      // tinted with the league's colour
    engine::Ref<engine::ui::Image> leagueBG;         // likewise, fainter
    engine::Ref<engine::ui::Image> rarityItemBG;     // the Legendary frame round the picture
    LeagueValuesData::LeagueEnum league = LeagueValuesData::LeagueEnum::Bronze1;

    void Setup(LeagueValuesData::LeagueEnum league);
    // The name line: the league's name and the word for league.
    std::string LeagueName() const;
};
