#pragma once

namespace engine::ui {
class RectTransform;
}

namespace platform {

// the layout of a card: a wide strip (banner, native) or a narrow upright tile (push)
enum class AdCardShape { Wide, Tall };

// Fills the place with the stand-in of a banner, native or push advertisement as a player knows
// them: a white card with a picture, a line of text, a button and the "广告" mark. It only shows;
// touches go through it.
void BuildAdCard(engine::ui::RectTransform* place, AdCardShape shape);

}  // namespace platform
