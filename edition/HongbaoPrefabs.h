#pragma once
#include <string>

#include "engine/core/Engine.h"

namespace HongbaoStarter {

// The red-packet templates by their packaged names ("HongbaoStarterCanvas",
// "HongbaoStarterFloatTipCanvas"); an empty prefab for any other name.
engine::Prefab FindHongbaoPrefab(const std::string& name);

// The largest sorting order among the canvases of the loaded scenes, and at least 1000.
int TopSortingOrder();

}  // namespace HongbaoStarter
