/*
 * Turns an item kind into text by using its enum value as a table index.
 */
#include "characters/ItemType.h"

#include <array>

std::string ItemTypeName(ItemType type) {
    // The order must follow the enum: Saw is 4 and reads names[4].
    static const std::array<const char*, ItemTypeCount + 1> names = {
        "None",     "Shark",    "Zebra",   "Octopus", "Saw",   "Toaster", "GPU",
        "Poop",     "Cola",     "Shears",  "Cow",     "Eggplant", "Hydrant", "Hotdog",
        "Nike",     "Eagle",    "Dino",    "Liberty", "Nutella",  "Burger"};
    const int value = static_cast<int>(type);
    if (value < 0 || value > ItemTypeCount) return names[0];
    return names[value];
}
