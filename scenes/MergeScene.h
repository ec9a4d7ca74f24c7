#pragma once
#include "engine/scene/Scene.h"

// The merge level: for now its floor, backdrop and light, so the level shows something to play on.
void BuildMergeScene(engine::Scene& scene);
