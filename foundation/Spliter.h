#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/TextAnchor.h"

// A separator in the scene's hierarchy: its fields say how a scene browser draws it; in play it
// lets go of whatever was put under it.
class Spliter : public engine::Component {
public:
    engine::Color textColor = engine::Color::white;
    engine::Color backgroundColor = engine::Color::black;
    engine::ui::TextAnchor textAlignment = engine::ui::TextAnchor::MiddleCenter;
    bool extend = false;

protected:
    void Update() override;
};
