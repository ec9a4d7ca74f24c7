#pragma once

namespace engine {
class Transform;
}
class MenuUI;

// The win and lose screens of the main scene's registry, on its canvas.
void BuildEndScreens(MenuUI& menu, engine::Transform* canvas);
