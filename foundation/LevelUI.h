#pragma once
#include <string>

#include "engine/core/Event.h"
#include "foundation/BaseUIBehaviour.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Harlix::UI {

// The level label; shows the stored level after every level load.
class LevelUI : public BaseUIBehaviour {
public:
    engine::Ref<engine::ui::Text> levelText;
    // {0} becomes the stored level
    std::string levelFormat = "Level {0}";
    engine::Ref<engine::ui::Button> restartButton;

    void Init() override;
    void SetLevel();

protected:
    void OnDestroy() override;

private:
    void OnRestartButtonClicked() {}

    engine::Ref<GameC> gameC_;
    engine::Event<int>::Token loadedToken_ = 0;
    engine::Event<int>::Token startLoadingToken_ = 0;
};

}  // namespace Harlix::UI
