#pragma once
#include "tutorial/FTUETypes.h"

// Finds the part's target in the loaded scenes by its target kind, through the scenes' tutorial
// locators, into targetMoveObjectFromFinger or repeatMoveTargetList. False while the target (or
// any target of the list) is not there or not shown.
bool FindTargetInScene(TutorialPartSettings& part);
// the name of what the part waits for, for its log line
const char* TargetKindName(TargetGetType kind);
