#pragma once
#include <string>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/math/Color.h"

// A flag of a generated player, drawn as equal stripes.
struct FlagImage {
    std::string name;
    std::vector<engine::Color> stripes;
    bool vertical = false;  // stripes side by side rather than stacked
    FIELDS(name, stripes, vertical)
};

// The list of flags, as the data file holds it.
struct FlagImagesData {
    std::vector<FlagImage> flags;
    FIELDS(flags)
};
