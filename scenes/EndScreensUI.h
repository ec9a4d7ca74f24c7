#pragma once

namespace engine {
class Transform;
}
class MenuUI;

// The end of a battle on the main scene's canvas: the win and lose screens, the league board they
// share with its next-league card, the new-league pop-up and the item offer, and the reward
// generator and nickname maker behind them.
void BuildEndScreens(MenuUI& menu, engine::Transform* canvas);
