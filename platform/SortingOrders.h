#pragma once

// Which screen canvas paints over which, lowest first. Every canvas of the game and of the
// publisher stand-ins takes its order from here, so a new one finds its place in one list.
namespace platform::SortingOrders {

// the touch surface under every screen, which takes the touches nothing else wants
constexpr int TouchSurface = -100;
// the boot scene's loading page
constexpr int LoadingPage = 0;
// a level's own screens (the battle HUD and army choice), under the main scene's, whose end
// screens cover them
constexpr int LevelScreens = 5;
// the main scene's screens and panels
constexpr int Screens = 10;
// the tutorial's finger and hint, over the screens they point into
constexpr int Tutorial = 800;
// the testers' tools of a developer run, over the screens and under the curtain
constexpr int DeveloperTools = 900;
// the level curtain, which covers the game while a level changes
constexpr int Curtain = 1000;
// the advertisement facade's areas, where the publisher puts its native and push views
constexpr int Overlays = 1100;
// Red-packet windows place themselves above every canvas there is, starting from this order
// and never above 32766.
constexpr int RedPackets = 1000;
constexpr int RedPacketsHighest = 32766;
// what the publisher draws over the game (advertisements, banners, pages): above the red
// packets, whose withdrawal window opens pages
constexpr int Advertisements = RedPacketsHighest + 1;
// the floating toasts that say why something did not happen
constexpr int Toasts = Advertisements + 1;
// the game's dialogs (exit, thanks, developer panel): topmost, so a dialog is always reachable
constexpr int Dialogs = Toasts + 1;

}  // namespace platform::SortingOrders
