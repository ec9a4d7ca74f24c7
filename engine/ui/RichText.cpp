/*
 * Turns label markup into styled runs, plain text or a shortened markup string. Tokenize alone
 * decides what is a tag, and the public functions all work from its tokens, so they agree on which
 * characters are visible. It lets a closing tag through only when it matches the innermost open
 * one, which is why the consumers pop their stacks without checking. Tokens are views into the
 * caller's text and must not outlive it.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

#include "engine/text/Utf8.h"

namespace engine::ui {

namespace {

enum class TagKind { Color, Bold, Size };

struct Tag {
    TagKind kind;
    Color color;
    float size = 0.0f;
};

// One token of the text: plain characters, or a tag that opens or closes a style.
struct Token {
    enum class Type { Text, Open, Close } type = Type::Text;
    std::string_view raw;
    Tag tag{};
};

// Used both to recognise closing tags and to write them in Truncate, so the two spellings cannot
// drift apart.
const char* TagName(TagKind kind) {
    switch (kind) {
        case TagKind::Color: return "color";
        case TagKind::Bold: return "b";
        case TagKind::Size: return "size";
    }
    return "";
}

// Names must match exactly, in lower case; with an unknown one the whole tag stays visible as
// text.
std::optional<Color> NamedColor(std::string_view name) {
    static const std::pair<std::string_view, const char*> names[] = {
        {"aqua", "00FFFF"},  {"black", "000000"},     {"blue", "0000FF"},  {"brown", "A52A2A"},   {"cyan", "00FFFF"},
        {"darkblue", "0000A0"}, {"fuchsia", "FF00FF"}, {"green", "008000"}, {"grey", "808080"},    {"gray", "808080"},
        {"lightblue", "ADD8E6"}, {"lime", "00FF00"},   {"magenta", "FF00FF"}, {"maroon", "800000"}, {"navy", "000080"},
        {"olive", "808000"}, {"orange", "FFA500"},     {"purple", "800080"}, {"red", "FF0000"},     {"silver", "C0C0C0"},
        {"teal", "008080"},  {"white", "FFFFFF"},      {"yellow", "FFFF00"},
    };
    for (const auto& [n, hex] : names)
        if (n == name) return Color::FromHex(hex);
    return std::nullopt;
}

std::optional<Color> ParseColor(std::string_view value) {
    if (!value.empty() && value[0] == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // The cast matters because isxdigit is undefined for negative values, which bytes of
        // non-ASCII text can be where char is signed.
        for (char c : hex)
            if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        return Color::FromHex(hex);
    }
    return NamedColor(value);
}

std::optional<float> ParseSize(std::string_view value) {
    float size = 0.0f;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value must be a number, so "12px" fails where parsing stops at the p. Writing the
    // test as !(size > 0) rejects NaN along with zero and negative sizes.
    if (ec != std::errc() || end != value.data() + value.size() || !(size > 0.0f)) return std::nullopt;
    return size;
}

// The tag at the start of `text` (which begins with '<'), if it is one we know.
std::optional<Token> ReadTag(std::string_view text) {
    const auto close = text.find('>');
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view body = text.substr(1, close - 1);
    Token token;
    token.raw = text.substr(0, close + 1);
    if (!body.empty() && body[0] == '/') {
        token.type = Token::Type::Close;
        body.remove_prefix(1);
        for (TagKind kind : {TagKind::Color, TagKind::Bold, TagKind::Size})
            if (body == TagName(kind)) {
                token.tag.kind = kind;
                return token;
            }
        return std::nullopt;
    }
    token.type = Token::Type::Open;
    const auto equals = body.find('=');
    const std::string_view name = body.substr(0, equals);
    std::string_view value = equals == std::string_view::npos ? std::string_view() : body.substr(equals + 1);
    // The length test keeps a lone quote character from being taken as both the opening and the
    // closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // Bold takes no value, so <b=1> is plain text.
    if (name == "b" && equals == std::string_view::npos) {
        token.tag.kind = TagKind::Bold;
        return token;
    }
    if (name == "color") {
        const auto color = ParseColor(value);
        if (!color) return std::nullopt;
        token.tag = {TagKind::Color, *color, 0.0f};
        return token;
    }
    if (name == "size") {
        const auto size = ParseSize(value);
        if (!size) return std::nullopt;
        token.tag = {TagKind::Size, Color(), *size};
        return token;
    }
    return std::nullopt;
}

// Splits the text into tokens; a closing tag counts only when it closes the innermost open tag.
std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::vector<TagKind> open;
    std::size_t textStart = 0, i = 0;
    auto flushText = [&](std::size_t end) {
        if (end > textStart) tokens.push_back({Token::Type::Text, text.substr(textStart, end - textStart), {}});
    };
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        std::optional<Token> tag = ReadTag(text.substr(i));
        // In <b><size=20>x</b> the innermost open tag is size, so </b> is dropped as a tag and
        // shown as text.
        if (tag && tag->type == Token::Type::Close && (open.empty() || open.back() != tag->tag.kind)) tag.reset();
        if (!tag) {
            // Steps over the '<' alone, not up to the next '>'. In "a < b <b>" the first '<' reads
            // as an unknown tag reaching to the end, yet the real <b> inside it is still found.
            ++i;
            continue;
        }
        flushText(i);
        if (tag->type == Token::Type::Open)
            open.push_back(tag->tag.kind);
        else
            open.pop_back();
        tokens.push_back(*tag);
        i += tag->raw.size();
        textStart = i;
    }
    // Text after the last tag has no tag to flush it, so it is added here.
    flushText(text.size());
    return tokens;
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const TextStyle& base) {
    std::vector<TextRun> runs;
    // The base style sits at the bottom and is never popped, since each Close token has its Open
    // before it.
    std::vector<TextStyle> styles{base};
    for (const Token& token : Tokenize(text)) {
        if (token.type == Token::Type::Text) {
            // Joins neighbours whose style came out the same, so a<b></b>b gives the single run
            // "ab".
            if (!runs.empty() && runs.back().style == styles.back())
                runs.back().text += token.raw;
            else
                runs.push_back({std::string(token.raw), styles.back()});
        } else if (token.type == Token::Type::Open) {
            TextStyle style = styles.back();
            if (token.tag.kind == TagKind::Color) {
                style.color = token.tag.color;
                // The factor is the base alpha, not that of the enclosing tag, so nested colour
                // tags do not fade each other: alpha 1 inside a half-transparent tag is still the
                // base alpha.
                style.color.a *= base.color.a;
            }
            if (token.tag.kind == TagKind::Bold) style.bold = true;
            if (token.tag.kind == TagKind::Size) style.size = token.tag.size;
            styles.push_back(style);
        } else {
            styles.pop_back();
        }
    }
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (const Token& token : Tokenize(text))
        if (token.type == Token::Type::Text) out += token.raw;
    return out;
}

int RichText::VisibleLength(std::string_view text) { return static_cast<int>(Utf8Length(Strip(text))); }

std::string RichText::Truncate(std::string_view text, int visible) {
    std::string out;
    std::vector<TagKind> open;
    int left = visible;
    for (const Token& token : Tokenize(text)) {
        if (token.type == Token::Type::Text) {
            std::size_t end = 0;
            while (end < token.raw.size() && left > 0) {
                // Moves on by whole characters, so a multi-byte one is not cut in the middle.
                end += Utf8CharLength(token.raw, end);
                --left;
            }
            out += token.raw.substr(0, end);
            if (left == 0 && end < token.raw.size()) break;
            continue;
        }
        // Once the count is used up, further tags are not copied; those still open are closed
        // below. For 3 characters of <b>abc</b>d, the loop stops at </b> and the last step writes
        // it, giving <b>abc</b>.
        if (left == 0) break;
        out += token.raw;
        if (token.type == Token::Type::Open)
            open.push_back(token.tag.kind);
        else
            open.pop_back();
    }
    // Innermost first, as Tokenize would otherwise read the closing tags as text when the result
    // is parsed again.
    for (auto it = open.rbegin(); it != open.rend(); ++it) out += std::string("</") + TagName(*it) + ">";
    return out;
}

}  // namespace engine::ui
