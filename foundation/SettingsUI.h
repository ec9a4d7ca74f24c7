#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace ui
}  // namespace engine

namespace Harlix::UI {

// The settings panel of the main scene, opened from the gear button: the sound and vibration
// switches, the publisher's pages and the channel's contact lines. While it is open the merge
// scene's push view gives way to a native advertisement.
class SettingsUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> content;
    std::shared_ptr<engine::ui::Sprite> soundOn;
    std::shared_ptr<engine::ui::Sprite> soundOff;
    std::shared_ptr<engine::ui::Sprite> vibrationOn;
    std::shared_ptr<engine::ui::Sprite> vibrationOff;
    engine::Ref<engine::ui::Button> soundButton;
    engine::Ref<engine::ui::Button> vibrationButton;
    engine::Ref<engine::ui::Button> userAgreenButton;
    engine::Ref<engine::ui::Button> privacyPolicyButton;
    engine::Ref<engine::ui::Image> sound;
    engine::Ref<engine::ui::Image> vibration;
    engine::Ref<engine::ui::Text> vivoEmail;
    engine::Ref<engine::ui::Text> oppoQQ;
    engine::Ref<engine::GameObject> oppoMoreGame;
    engine::Ref<engine::GameObject> marketingBtn;
    bool test = false;
    // the panel's frame, popped in when the panel opens (may be empty)
    engine::Ref<engine::Transform> panel;

    // button handlers
    void OnClickOnSettings();
    void ShowSettingsButton();
    void HideSettingsButton();
    void OnSoundClick();
    void OnVibrationClick();
    void OnInfoClick();
    void OnPrivacyPolicyClick();
    void OnUserAgreementClick();
    void OnClickMoreGame();
    void Show() {}
    void Hide() {}

    // Shows or hides the panel's buttons, swaps the push view and the native advertisement and
    // (de)activates the content; it ends within the frame it starts in.
    engine::Routine OpenClose(bool open);

protected:
    void Start() override;

private:
    void StartOpenClose(bool open);
    void ShowSwitch(engine::ui::Image* image, bool on, const std::shared_ptr<engine::ui::Sprite>& onSprite,
                    const std::shared_ptr<engine::ui::Sprite>& offSprite);

    engine::RoutineHandle openCloseRoutine_;
};

}  // namespace Harlix::UI
