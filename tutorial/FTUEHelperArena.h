#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class PassiveUI;

// The arena battle scene's tutorial locator: the claim buttons of the passive track.
class FTUEHelperArena : public engine::Component {
public:
    // The right and then the left claim button of the first couple whose two cards are both
    // available; empty when no couple is.
    static std::vector<engine::Ref<engine::Transform>> GetPassiveUICellButton(const PassiveUI& track);
    std::vector<engine::Ref<engine::Transform>> GetPassiveUICellButton() const;
};
