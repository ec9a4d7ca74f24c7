#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The merge scene's league badge: the current league's medal and stars and the league points.
class LeagueScreenConteroller : public engine::Component {
public:
    engine::Ref<engine::ui::Text> powerText;
    engine::Ref<engine::ui::Image> leagueMedal;  // tinted with the league's colour
    engine::Ref<engine::Transform> starsParrent;
    engine::Prefab starPrefab;  // a LeagueStarPrefab
    engine::Ref<engine::ui::CanvasGroup> content;

    void SetLeague();
    void Show();
    void Hide();

protected:
    void Start() override;

private:
    engine::Routine SetLeagueNextFrame();
};
