#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/PoolObject.h"

// The pooled "-N" pop-up of a blow.
class DamageText : public PoolObject {
public:
    engine::Ref<engine::ui::Text> text;

    // The label for a blow of this size: a minus sign and the damage rounded up.
    static std::string Label(float damage);
};
