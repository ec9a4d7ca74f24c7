#pragma once

namespace engine {
class Transform;
}
namespace Harlix::UI {
class SettingsUI;
}

// The gear button and the settings panel over the main scene's screens; the panel starts closed.
Harlix::UI::SettingsUI* BuildSettingsScreen(engine::Transform* canvas);
