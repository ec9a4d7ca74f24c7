#pragma once
#include <memory>

#include "engine/ui/Sprite.h"

namespace engine::ui {

// The interface's own pictures, drawn in code on first use: white shapes for tinting
// (panels, buttons, circles) and coloured icons. Each call returns the same shared sprite.
struct Sprites {
    // shapes, white so an image's colour tints them; the first four are for sliced images
    static std::shared_ptr<Sprite> RoundedPanel();   // soft inner tint towards the edge
    static std::shared_ptr<Sprite> RoundedButton();  // with a darker bottom edge
    static std::shared_ptr<Sprite> DropShadow();     // black, soft edges
    static std::shared_ptr<Sprite> Ring();
    static std::shared_ptr<Sprite> Circle();
    // icons in their own colours
    static std::shared_ptr<Sprite> Coin();
    static std::shared_ptr<Sprite> Lock();
    static std::shared_ptr<Sprite> Star();
    static std::shared_ptr<Sprite> AdMarker();
    static std::shared_ptr<Sprite> ElementRock();
    static std::shared_ptr<Sprite> ElementShears();
    static std::shared_ptr<Sprite> ElementPaper();
    static std::shared_ptr<Sprite> Medal();
    static std::shared_ptr<Sprite> Gear();
    // a switch: green with the knob on the right when on, grey with the knob on the left when off
    static std::shared_ptr<Sprite> ToggleOn();
    static std::shared_ptr<Sprite> ToggleOff();
};

}  // namespace engine::ui
