#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
}
class GameC;

namespace Harlix::UI {

// A screen of the main scene: a content object that is shown and hidden, initialised once the
// game controller reports that start-up is complete.
class BaseUIBehaviour : public engine::Component {
public:
    bool hideOnInit = false;
    // the object holding what the screen shows
    engine::Ref<engine::GameObject> content;

    // Runs once, when the game has started (screens of level scenes are never initialised so).
    virtual void Init();
    virtual void Show();
    virtual void Hide();

    static void SetButtonInteractible(engine::ui::Button* button, bool enable);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<GameC> game_;
    engine::Event<>::Token initToken_ = 0;
};

}  // namespace Harlix::UI
