#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine::ui {

// The look of a stretch of text.
struct TextStyle {
    Color color;
    bool bold = false;
    float size = 14.0f;
    bool operator==(const TextStyle&) const = default;
};

// A stretch of text in one style.
struct TextRun {
    std::string text;
    TextStyle style;
};

// Label markup: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, <b> and <size=N>, each closed
// by its </...> and nested freely. Anything else that looks like a tag, and a closing tag that
// does not close the innermost open one, is plain text. A colour tag keeps the base colour's
// alpha as a factor, so fading a label fades its coloured words too.
struct RichText {
    // the runs of a marked-up text, each in the style of the tags around it
    static std::vector<TextRun> Parse(std::string_view text, const TextStyle& base);
    // the text without its tags
    static std::string Strip(std::string_view text);
    // characters (code points) a reader sees
    static int VisibleLength(std::string_view text);
    // The first `visible` characters with their tags, and the tags still open closed after them.
    static std::string Truncate(std::string_view text, int visible);
};

}  // namespace engine::ui
