#pragma once
#include "engine/scene/Scene.h"

inline constexpr const char* kGallerySceneName = "Gallery";

// Every kind of item on two sets of shelves: above as characters (each kind as the body, with
// another kind's weapon and texture), below as the item models the shelves show.
void BuildGalleryScene(engine::Scene& scene);
