#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Transform;
namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// The milestone block of a couple on a track: its required rating, a square that fills as the
// line comes near and turns into a diamond when the couple opens, and a panel pointing at the cards.
class MiddleSquare : public engine::Component {
public:
    engine::Ref<engine::ui::Image> animateImage;  // radial fill; turned 45 degrees when open
    engine::Ref<engine::ui::CanvasGroup> infoParrent;
    std::vector<engine::Ref<engine::Transform>> arrows;  // pulse while the panel shows
    engine::Ref<engine::ui::Image> emtySquareImage;      // the closed block
    engine::Ref<engine::ui::Text> ratingText;
    bool isFillStarted = false;  // the fill of the current line growth has begun

    bool IsFillStarted() const { return isFillStarted; }
    // a new line growth may fill the block again
    void ResetFillStarted() { isFillStarted = false; }

    void Init(int rating, bool open, bool claimed);
    // The opening: a shake, the fill completes, the turn to a diamond and the panel.
    void Animate();
    void ShowInfo();
    void HideInfo();
    // Starts the fill once the line's top comes within half the square of the block's centre.
    void CheckForFill(float lineTop, float targetTop);
    // Fills up to where the line will end, or opens when the line passes the centre.
    void Fill(float targetTop);

    // the block's centre in the track's space
    float Height() const;

private:
    float ImageHeight() const;
    void ShowOpened();
    engine::Routine PulseArrow(engine::Ref<engine::Transform> arrow);
};
