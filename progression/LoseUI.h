#pragma once
#include "progression/BattleEndScreenUI.h"

namespace Harlix::UI {

// The screen of a lost battle.
class LoseUI : public BattleEndScreenUI {};

}  // namespace Harlix::UI
