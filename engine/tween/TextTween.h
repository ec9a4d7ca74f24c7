#pragma once
#include <functional>
#include <string>

#include "engine/tween/Tween.h"

namespace engine {

// Types endText in over the duration, one UTF-8 code point at a time, over what the text held
// before. With rich text on, tags such as <color=#FF0000> and </b> count as no letters and
// always appear whole.
Tween DOText(std::function<std::string()> getter, std::function<void(const std::string&)> setter, std::string endText,
             float duration, bool richTextEnabled = true);

// The first `letters` code points of text, its tags kept whole and all of them kept when rich text is on.
std::string TypedText(const std::string& text, int letters, bool richTextEnabled);
// The code points from..to-1 of text (tags kept whole and all kept when rich text is on).
std::string SliceLetters(const std::string& text, int from, int to, bool richTextEnabled);
// Code points of text that show (tags excluded when rich text is on).
int CountLetters(const std::string& text, bool richTextEnabled);

}  // namespace engine
