#pragma once
#include "engine/core/Component.h"

// A marker: the object carrying it keeps no outline.
class Antioutline : public engine::Component {};
