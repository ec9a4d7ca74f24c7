#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

// A number label counting from one value to another: each frame the fraction grows by the frame
// time over the duration and the label shows the format (such as "+{0}") with the ceiling of the
// value at that fraction, ending on the last value. With shake, the label's scale jolts each frame.
engine::Routine CountUpText(engine::Ref<engine::ui::Text> label, int from, int to, std::string format, float duration,
                            bool shake = false);
