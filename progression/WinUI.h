#pragma once
#include "progression/BattleEndScreenUI.h"

namespace Harlix::UI {

// The screen of a won battle: points added, a new league opens its pop-up, every item of the
// battle reward, an item offer every few battles at "gift_mfzs".
class WinUI : public BattleEndScreenUI {};

}  // namespace Harlix::UI
