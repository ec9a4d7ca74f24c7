#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine::ui {

// The interface's own pictures, drawn in code on first use: white shapes for tinting
// (panels, buttons, circles) and coloured icons, which data files name. Each call returns the
// same shared sprite.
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
    static std::shared_ptr<Sprite> Reload();     // a round arrow
    static std::shared_ptr<Sprite> Sword();
    static std::shared_ptr<Sprite> Heart();
    static std::shared_ptr<Sprite> Crosshair();
    static std::shared_ptr<Sprite> Burst();      // a spiky blast
    static std::shared_ptr<Sprite> Gem();
    static std::shared_ptr<Sprite> Gift();
    static std::shared_ptr<Sprite> Gifts();      // three gifts in a heap
    // a switch: green with the knob on the right when on, grey with the knob on the left when off
    static std::shared_ptr<Sprite> ToggleOn();
    static std::shared_ptr<Sprite> ToggleOff();

    // The icon a data file names ("coin", "rock", "heart" ...: IconNames lists them); null for a
    // name that no icon has.
    static std::shared_ptr<Sprite> Named(std::string_view name);
    // Whether Named knows the name, without painting the icon (data checks at start use it).
    static bool HasIcon(std::string_view name);
    // every name Named knows, in a fixed order
    static std::vector<std::string> IconNames();
};

}  // namespace engine::ui
