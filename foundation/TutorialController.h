#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class GameC;
class InputSystem;

namespace Harlix::UI {

class TutorialItem;

// The tap hints: one shows when a level starts loading and goes away at the next touch.
class TutorialController : public engine::Component {
public:
    std::vector<engine::Ref<TutorialItem>> tutorialItems;
    int currentTutorialNumber = 0;

    void ShowTutorial(int levelNumber);
    void HideTutorial();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<GameC> game_;
    engine::Ref<InputSystem> input_;
    engine::Event<int>::Token levelToken_ = 0;
    engine::Event<>::Token touchToken_ = 0;
};

}  // namespace Harlix::UI
