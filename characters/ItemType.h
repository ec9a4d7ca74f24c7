#pragma once
#include <string>

// The nineteen kinds of item; the names also build animator state names, so keep them as they are.
enum class ItemType : int {
    None = 0,
    Shark = 1,
    Zebra = 2,
    Octopus = 3,
    Saw = 4,
    Toaster = 5,
    GPU = 6,
    Poop = 7,
    Cola = 8,
    Shears = 9,
    Cow = 10,
    Eggplant = 11,
    Hydrant = 12,
    Hotdog = 13,
    Nike = 14,
    Eagle = 15,
    Dino = 16,
    Liberty = 17,
    Nutella = 18,
    Burger = 19,
};

constexpr int ItemTypeCount = 19;  // kinds without None

// The kind's name as text ("Shark"); "None" for values outside the enumeration.
std::string ItemTypeName(ItemType type);
