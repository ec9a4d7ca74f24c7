#pragma once
#include "engine/scene/Scene.h"

// The merge level: the barrel, the three shelves in front of it and the tabs that switch them.
void BuildMergeScene(engine::Scene& scene);
