#pragma once
#include "engine/core/Component.h"

// Marks a point of a model that may touch the ground (feet, lowest parts).
class AnimationHeightFixHelper : public engine::Component {};
