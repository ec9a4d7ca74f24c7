#pragma once

class LeagueScreenConteroller;

// The merge scene's league badge on its own canvas, under the main scene's screens.
LeagueScreenConteroller* BuildLeagueBadge();
