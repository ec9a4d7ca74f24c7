#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {
class Image;
}

namespace Harlix::UI {

// A row of stars, the first ones filled.
class StarsUI : public engine::Component {
public:
    std::vector<engine::Ref<engine::ui::Image>> stars;
    // the pictures of a filled and of an empty star
    std::shared_ptr<engine::ui::Sprite> starIcon;
    std::shared_ptr<engine::ui::Sprite> starBackgroundIcon;

    // Fills the first `count` stars and empties the rest.
    void SetCount(int count);
};

}  // namespace Harlix::UI
