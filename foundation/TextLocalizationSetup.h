#pragma once
#include <string>

#include "engine/core/Component.h"

// Puts the localised text of a key, with some symbols after it, on its object's label.
class TextLocalizationSetup : public engine::Component {
public:
    std::string key;
    std::string additionalSymbols;

protected:
    void Start() override;
};
