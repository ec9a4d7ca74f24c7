#pragma once

namespace Raids {
class ArenaSelectUIController;
}

// The merge scene's arena panel of opponents with its rerolls, and the generators that draw the
// opponents (the enemy-army generator with the arena's rule). The scene's arena button opens it.
Raids::ArenaSelectUIController* BuildArenaPanel();
