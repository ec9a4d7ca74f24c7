#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

// Children in a row, left to right in sibling order.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace engine::ui
