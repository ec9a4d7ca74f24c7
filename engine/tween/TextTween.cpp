/*
 * Types a text in by building the whole string anew on each step. Walk splits a text into tags and
 * letters, and both counting and slicing rest on it, so they agree on what a letter is.
 * TextTweener joins the typed front of the new text to what remains of the old one and hands the
 * result to the setter.
 */
#include "engine/tween/TextTween.h"

#include <algorithm>
#include <string_view>
#include <cmath>
#include <memory>

#include "engine/text/Utf8.h"
#include "engine/tween/DOTo.h"

namespace engine {

namespace {

// Bytes of a rich-text tag starting at text[i], or 0 when none starts there.
std::size_t TagLength(const std::string& text, std::size_t i) {
    if (text[i] != '<') return 0;
    const std::size_t close = text.find('>', i + 1);
    // An opening bracket with no closing one, with nothing inside, or with another opening bracket
    // before the closing one is typed as a plain letter.
    if (close == std::string::npos || close == i + 1 || text.find('<', i + 1) < close) return 0;
    return close - i + 1;
}

// Walks the text, calling tag(piece) or letter(piece) for each part in order.
template <class OnTag, class OnLetter>
void Walk(const std::string& text, bool richText, OnTag&& tag, OnLetter&& letter) {
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t n = richText ? TagLength(text, i) : 0) {
            tag(std::string_view(text).substr(i, n));
            i += n;
            continue;
        }
        // At least 1 even for a broken byte, so the loop moves on through any input.
        const std::size_t n = Utf8CharLength(text, i);
        letter(std::string_view(text).substr(i, n));
        i += n;
    }
}

class TextTweener : public TweenCore {
public:
    TextTweener(std::function<std::string()> getter, std::function<void(const std::string&)> setter,
                std::string endText, bool richText)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(std::move(endText)), richText_(richText),
          letters_(CountLetters(end_, richText)) {}

protected:
    // With no getter the typing starts over an empty text.
    void Startup() override { start_ = getter_ ? getter_() : std::string(); }
    // the typed letters, then what is left of the old text past them
    void Apply(float e, int) override {
        // Eases may swing outside 0 to 1, hence the clamp, and the small addition keeps rounding
        // from holding back a letter that is due. With 4 letters, 0.6 gives 2.4 and shows 2.
        const int shown = static_cast<int>(std::floor(std::clamp(e, 0.0f, 1.0f) * letters_ + 1e-4f));
        std::string text = TypedText(end_, shown, richText_);
        // With old text abcdef, new text XYZ and one letter shown, this gives Xbc: old letters
        // past the new text's length are gone from the first step. Tags in the old text count as
        // letters here.
        if (shown < letters_ && !start_.empty()) text += SliceLetters(start_, shown, letters_, false);
        setter_(text);
    }
    double Distance() const override { return letters_; }

private:
    std::function<std::string()> getter_;
    std::function<void(const std::string&)> setter_;
    std::string start_;
    std::string end_;
    bool richText_;
    // Has to stay declared after end_, because it is counted from end_ and members are initialised
    // in order of declaration.
    int letters_;
};

}  // namespace

std::string SliceLetters(const std::string& text, int from, int to, bool richTextEnabled) {
    std::string out;
    int index = 0;
    // Tags pass whatever the range and do not advance the index, so opening and closing tags stay
    // paired while the letters between them are still missing.
    Walk(
        text, richTextEnabled, [&](std::string_view tag) { out += tag; },
        [&](std::string_view letter) {
            if (index >= from && index < to) out += letter;
            ++index;
        });
    return out;
}

std::string TypedText(const std::string& text, int letters, bool richTextEnabled) {
    return SliceLetters(text, 0, letters, richTextEnabled);
}

int CountLetters(const std::string& text, bool richTextEnabled) {
    int count = 0;
    Walk(text, richTextEnabled, [](std::string_view) {}, [&](std::string_view) { ++count; });
    return count;
}

Tween DOText(std::function<std::string()> getter, std::function<void(const std::string&)> setter, std::string endText,
             float duration, bool richTextEnabled) {
    return StartTween(
        std::make_shared<TextTweener>(std::move(getter), std::move(setter), std::move(endText), richTextEnabled),
        duration);
}

}  // namespace engine
