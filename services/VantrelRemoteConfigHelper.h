#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "services/VantrelGameConfig.h"

enum class ItemType : int;

namespace platform {
class VantrelSdk;
}

// Loads the tunables and balance assets from the international publisher's game configuration:
// writes the code defaults on waking, waits until the SDK has its configuration and applies it once.
class VantrelRemoteConfigHelper : public engine::Component {
public:
    bool isWork = true;  // false: only the defaults are written

    // the SDK asked; null takes the platform's current one when waking
    platform::VantrelSdk* sdk = nullptr;

    // The member carrying the stats of one item kind; null for a kind without one.
    static const std::string* ItemStatsText(const VantrelGameConfig& config, ItemType type);
    // Reads the members of the configuration's text that read as their type onto config, logging
    // and skipping the others; false when the text is no JSON object at all.
    static bool ReadMembers(const std::string& text, VantrelGameConfig& config);

protected:
    void Awake() override;

private:
    engine::Routine WaitAndApply();
    void Apply(const VantrelGameConfig& config);
};
