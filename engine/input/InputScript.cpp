/*
 * Parses the text of an input script into ScriptLine records and stops at the first bad line.
 * ParseInputScript splits each line into words, ParseLine reads the frame, and ParseAction checks
 * the words that follow and fills the fields its verb uses. The helpers that return a string give
 * the reason for a failure, or an empty string when all is well, and ParseInputScript puts the
 * line's number and text in front. It also tracks the earliest end of the previous action, to
 * refuse a fixed frame that lies before it.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "engine/text/Format.h"

namespace engine {

namespace {

// Takes digits only: the check of the first character keeps out the blanks and signs that strtoll
// would accept, so "-1" and "+5" fail, as do "12x" and 2147483648, which does not fit an int. On
// failure `out` is left as it was.
bool ParseWhole(const std::string& word, long long min, int& out) {
    if (word.empty() || word[0] < '0' || word[0] > '9') return false;
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(word.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < min || value > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(value);
    return true;
}

bool ParseCoordinate(const std::string& word, float& out) {
    // Without this check an empty word would pass as 0, because strtof would stop at once on the
    // end of the string.
    if (word.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(word.c_str(), &end);
    // strtof also reads "inf" and "nan", which cannot be positions.
    if (errno != 0 || *end != '\0' || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool ParsePoint(const std::string& x, const std::string& y, glm::vec2& out) {
    return ParseCoordinate(x, out.x) && ParseCoordinate(y, out.y);
}

// "A|B/C": alternatives of paths, none of them empty.
std::string CheckName(const std::string& name) {
    for (const std::string& alternative : Split(name, '|'))
        for (const std::string& part : Split(alternative, '/'))
            if (part.empty()) return "'" + PrintableExcerpt(name) + "' has an empty name between '/' or '|'";
    return "";
}

// The optional last word of await, drag and swipe.
std::string ParseOptionalFrames(const std::vector<std::string>& words, std::size_t at, int fallback, ScriptLine& line) {
    // `at` is the index the optional word would have: "+30 await Foo" has three words and `at` is
    // 3, so the fallback of 600 stays, while "+30 await Foo 0" is refused.
    line.frames = fallback;
    if (words.size() <= at) return "";
    if (!ParseWhole(words[at], 1, line.frames)) return "the number of frames must be a whole number of at least 1";
    return "";
}

// What follows the line's first two words (the frame and the verb).
std::string AfterTwoWords(const std::string& raw) {
    // Works on the raw line because the split into words loses the blanks inside the quotes. For
    // '+0 text "a  b"' the first pass stops at index 2 and the second at 7, so the result begins
    // with the blank before the opening quote.
    std::size_t at = 0;
    for (int word = 0; word < 2 && at != std::string::npos; ++word)
        at = raw.find_first_of(" \t", raw.find_first_not_of(" \t", at));
    return at == std::string::npos ? "" : raw.substr(at);
}

// text "...": the characters between the quotes, \" standing for a quote and \\ for a backslash.
std::string ParseTypedText(const std::string& rest, ScriptLine& line) {
    const std::string quoted = Trim(rest);
    line.verb = ScriptLine::Verb::Text;
    if (quoted.size() < 2 || quoted.front() != '"') return "'text' takes one quoted text, such as text \"12\"";
    std::size_t at = 1;
    for (; at < quoted.size() && quoted[at] != '"'; ++at) {
        // A backslash before any other character is kept, so \n in a script types two characters.
        // An escaped quote does not end the text: "ab\" runs to the end of the line and is
        // reported as unclosed.
        if (quoted[at] == '\\' && at + 1 < quoted.size() && (quoted[at + 1] == '"' || quoted[at + 1] == '\\')) ++at;
        line.typed += quoted[at];
    }
    if (at >= quoted.size()) return "the quoted text has no closing quote";
    if (at + 1 != quoted.size()) return "nothing may follow the closing quote";
    if (line.typed.empty()) return "the quoted text is empty";
    return "";
}

std::string ParseAction(const std::vector<std::string>& words, const std::string& raw, ScriptLine& line) {
    const std::string& verb = words[1];
    // The count includes the frame and the verb, so 'key' with its one name has 3 words. ParseLine
    // makes sure that there are at least two before words[1] is read.
    const std::size_t count = words.size();
    if (verb == "text") return ParseTypedText(AfterTwoWords(raw), line);
    if (verb == "key") {
        if (count != 3) return "'key' takes one key name";
        const auto key = KeyCodeFromName(words[2]);
        if (!key) return "unknown key '" + PrintableExcerpt(words[2], 20) + "'";
        line.verb = ScriptLine::Verb::Key;
        line.key = *key;
        return "";
    }
    if (verb == "down" || verb == "move" || verb == "up") {
        line.verb = verb == "down" ? ScriptLine::Verb::Down : verb == "move" ? ScriptLine::Verb::Move : ScriptLine::Verb::Up;
        if (count != 4) return "'" + verb + "' takes two coordinates, x and y";
        if (!ParsePoint(words[2], words[3], line.position)) return "coordinates must be numbers";
        return "";
    }
    if (verb == "await" || verb == "tap") {
        const bool await = verb == "await";
        line.verb = await ? ScriptLine::Verb::Await : ScriptLine::Verb::Tap;
        if (count < 3 || count > (await ? 4u : 3u)) return await ? "'await' takes a name and a time-out in frames" : "'tap' takes one name";
        line.target = words[2];
        if (std::string error = CheckName(line.target); !error.empty()) return error;
        return await ? ParseOptionalFrames(words, 3, kDefaultAwaitFrames, line) : "";
    }
    if (verb == "drag") {
        line.verb = ScriptLine::Verb::Drag;
        if (count < 4 || count > 5) return "'drag' takes two names and a number of frames";
        line.target = words[2];
        line.destination = words[3];
        for (const std::string* name : {&line.target, &line.destination})
            if (std::string error = CheckName(*name); !error.empty()) return error;
        return ParseOptionalFrames(words, 4, kDefaultDragFrames, line);
    }
    if (verb == "swipe") {
        line.verb = ScriptLine::Verb::Swipe;
        if (count < 5 || count > 6) return "'swipe' takes a name, two pixel offsets and a number of frames";
        line.target = words[2];
        if (std::string error = CheckName(line.target); !error.empty()) return error;
        // The position holds an offset here, so negative values are normal, such as -200 for a
        // move to the left.
        if (!ParsePoint(words[3], words[4], line.position)) return "the offsets must be numbers";
        return ParseOptionalFrames(words, 5, kDefaultDragFrames, line);
    }
    return "unknown action '" + PrintableExcerpt(verb, 20) + "' (down, move, up, key, text, await, tap, drag or swipe)";
}

// Reads one non-empty line; returns the reason it is malformed, or "".
std::string ParseLine(const std::vector<std::string>& words, const std::string& raw, ScriptLine& line) {
    line.relative = words[0][0] == '+';
    // A lone "+" leaves an empty word, which ParseWhole refuses, just as it refuses the "-5" of
    // "+-5".
    if (!ParseWhole(line.relative ? words[0].substr(1) : words[0], 0, line.frame))
        return "the frame must be a whole number of at least 0, or +N for N frames after the previous line";
    if (words.size() < 2) return "an action (down, move, up, key, text, await, tap, drag or swipe) must follow the frame";
    return ParseAction(words, raw, line);
}

// How many frames the line's own action lasts: a tap releases on the next frame, a drag after its moves.
long long Duration(const ScriptLine& line) {
    switch (line.verb) {
        case ScriptLine::Verb::Tap: return 1;
        case ScriptLine::Verb::Drag:
        case ScriptLine::Verb::Swipe: return line.frames;
        // An await counts as 0 because its object may already be there on the first frame; the sum
        // of durations is therefore a lower bound.
        default: return 0;
    }
}

}  // namespace

std::string ScriptLine::Where() const { return "script line " + std::to_string(lineNumber) + " '" + excerpt + "'"; }

InputScriptResult ParseInputScript(const std::string& text) {
    InputScriptResult result;
    std::istringstream lines(text);
    std::string raw;
    int lineNumber = 0;
    long long earliest = 0;  // the earliest frame the previous line's action can end on
    while (std::getline(lines, raw)) {
        ++lineNumber;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::istringstream in(raw);
        std::vector<std::string> words;
        for (std::string word; in >> word;) words.push_back(word);
        // Blank lines and comments are skipped after the count, so that messages give the line's
        // number in the file. A '#' further along a line is an ordinary character.
        if (words.empty() || words[0][0] == '#') continue;

        ScriptLine line;
        line.lineNumber = lineNumber;
        line.excerpt = PrintableExcerpt(Trim(raw));
        std::string reason = ParseLine(words, raw, line);
        // After "60 tap A" the earliest frame is 61, so "60 key escape" is refused and "61 key
        // escape" passes. Relative lines cannot come too early.
        if (reason.empty() && !line.relative && line.frame < earliest)
            reason = "frame " + std::to_string(line.frame) + " comes after frame " + std::to_string(earliest);
        if (!reason.empty()) {
            result.error = line.Where() + ": " + reason;
            // The lines read so far are dropped, so a failed result never carries half a script.
            result.script.lines.clear();
            return result;
        }
        // With earliest at 61, "+5 drag A B" gives 61 + 5 + 20 = 86. The sum is a long long
        // because relative frames can add up past the range of an int.
        earliest = (line.relative ? earliest + line.frame : line.frame) + Duration(line);
        result.script.lines.push_back(std::move(line));
    }
    return result;
}

InputScriptResult LoadInputScript(const std::string& path) {
    InputScriptResult result;
    std::string error;
    const std::string text = ReadTextFile(path, error);
    if (!error.empty()) {
        result.error = "cannot read input script: " + error;
        return result;
    }
    result = ParseInputScript(text);
    if (!result.ok()) result.error = path + ": " + result.error;
    return result;
}

}  // namespace engine
