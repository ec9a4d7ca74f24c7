#pragma once
#include "engine/core/Ref.h"
#include "foundation/MonoSingleton.h"

namespace Harlix::UI {
class SettingsUI;
class WinUI;
class ArenaWinUI;
class LoseUI;
class ArenaLoseUI;
class LevelUI;
class CoinsUI;
}  // namespace Harlix::UI
class PassiveUI;
class ArenaRewardUI;

// The registry of the main scene's screens: the battle controllers, the arena and passive screens
// and the debug console show and hide them through these references.
class MenuUI : public MonoSingleton<MenuUI> {
public:
    engine::Ref<Harlix::UI::SettingsUI> settingsUI;
    engine::Ref<Harlix::UI::WinUI> winUI;
    engine::Ref<Harlix::UI::ArenaWinUI> arenaWinUI;
    engine::Ref<Harlix::UI::LoseUI> loseUI;
    engine::Ref<Harlix::UI::ArenaLoseUI> arenaLoseUI;

private:
    // set by the main scene; nobody else reaches the labels through the registry
    friend void BuildMainSceneUI();
    engine::Ref<Harlix::UI::LevelUI> levelUI;
    engine::Ref<Harlix::UI::CoinsUI> coinsUI;

public:
    engine::Ref<PassiveUI> passiveUI;
    engine::Ref<ArenaRewardUI> _arenaRewardUI;
};
