#pragma once
#include "engine/scene/SceneManager.h"

// Registers every scene of the game with its builder.
void RegisterGameScenes(engine::SceneManager& scenes);
