#pragma once
#include <functional>

#include "tutorial/FTUETypes.h"

class TutorialFinger;

namespace TutorialCompletion {

// Subscribes the one handler that completes the part: when its event comes it removes itself,
// hides the finger and runs `complete`. Returns what removes the handler before that; a kind
// whose source is not in the scenes logs and never completes.
std::function<void()> Setup(const TutorialPartSettings& part, TutorialFinger& finger, std::function<void()> complete);
// the kind's name, for the log
const char* Name(TutorialCompleteType kind);

}  // namespace TutorialCompletion
