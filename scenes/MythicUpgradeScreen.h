#pragma once
#include "merge/MythicUpgradeButtons.h"
#include "merge/MythicUpgradeUI.h"

// The mythic upgrade screen as an editor would have laid it out: the panel at the top with the
// name, level, power and experience bar, and the four buttons of the upgrade.
namespace MythicUpgradeScreen {

struct Parts {
    MythicUpgradeUI* screen = nullptr;
    MythicUpgradeButtons* buttons = nullptr;
};

Parts Build();

}  // namespace MythicUpgradeScreen
