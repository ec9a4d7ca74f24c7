/*
 * Picks each star's picture by comparing its index with the count.
 */
#include "foundation/StarsUI.h"

#include "engine/ui/Image.h"

namespace Harlix::UI {

// A count of 0 or less empties the row, one above its size fills it, and unset stars are skipped.
void StarsUI::SetCount(int count) {
    for (int i = 0; i < static_cast<int>(stars.size()); ++i)
        if (engine::ui::Image* star = stars[static_cast<std::size_t>(i)].Get()) star->sprite = i < count ? starIcon : starBackgroundIcon;
}

}  // namespace Harlix::UI
