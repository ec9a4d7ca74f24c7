#pragma once
#include <map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One row of the league board: place, nickname and points of a rival or of the player.
class LeagueUIPart : public engine::Component {
public:
    enum class PlaceBGType { None = 0, Red = 1, Green = 2, Yellow = 3 };

    engine::Ref<engine::ui::Text> placeText, nickNameText, leaguePointText;
    engine::Ref<engine::GameObject> playerOutline;  // only on the player's row
    engine::Ref<engine::ui::Image> placeBG;         // tinted by the background type
    std::map<PlaceBGType, engine::Color> placeBGColors;
    bool isPlayer = false;
    int leaguePoint = 0;
    int place = 0;

    void Setup(bool isPlayer, const std::string& nickName, int place, int leaguePoint);
    void SetPlaceText(int place);
    void SetNickname(const std::string& text);
    void SetPlaceBGType(PlaceBGType type);
    // the place label counts from one place to the other
    void SetPlaceAnimate(int from, int to, float duration);
    // the points label counts from the row's points to the new ones, which the row keeps at once
    void ChangeLeaguePointAnimate(int from, int to, float duration);
};
