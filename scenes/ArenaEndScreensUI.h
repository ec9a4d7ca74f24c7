#pragma once

namespace Harlix::UI {
class ArenaResultUI;
}

// Makes an end screen an arena one: its info stage only, with a continue button beside the next
// button; the reward stage goes.
void ReduceToArenaScreen(Harlix::UI::ArenaResultUI& screen);
