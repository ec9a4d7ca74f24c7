#pragma once
#include "engine/scene/Scene.h"

// The scene that stays loaded for the whole run: game flow, saves and the long-lived controllers.
void BuildMainScene(engine::Scene& scene);
