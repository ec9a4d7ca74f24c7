#pragma once
#include "progression/BattleEndScreenUI.h"

namespace Harlix::UI {

// The screen of a won battle.
class WinUI : public BattleEndScreenUI {};

}  // namespace Harlix::UI
