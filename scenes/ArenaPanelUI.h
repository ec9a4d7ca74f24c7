#pragma once

// The merge scene's arena: its button and lock, the panel of opponents with its rerolls, and the
// generators that draw the opponents (the enemy-army generator with the arena's rule).
void BuildArenaPanel();
