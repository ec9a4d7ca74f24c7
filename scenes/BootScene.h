#pragma once
#include "engine/scene/Scene.h"

// The first scene of the run: the loading page, its boot controller and the advertisement facade.
void BuildBootScene(engine::Scene& scene);
