/*
 * Decodes, encodes, counts and changes the case of UTF-8 text without help from the locale.
 * Utf8SequenceLength() decides what is well formed, and the functions that walk through text rely
 * on it, stepping over a broken byte one at a time. Decoding turns such a byte into U+FFFD, while
 * splitting and case changes keep it as it was. Case mapping goes from one code point to one code
 * point, looked up in the tables below.
 */
#include "engine/text/Utf8.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Upper-case letters [first, last] whose lower case lies `offset` code points further on.
struct ShiftedRange {
    char32_t first, last;
    char32_t offset;
};
// The gaps between ranges matter: U+00D7 plus 32 is U+00F7, so one range across Latin-1 would turn
// the multiplication sign into the division sign.
constexpr std::array kShiftedRanges{
    ShiftedRange{0x0041, 0x005A, 32},   // Basic Latin
    ShiftedRange{0x00C0, 0x00D6, 32},   // Latin-1, around the multiplication sign
    ShiftedRange{0x00D8, 0x00DE, 32},
    ShiftedRange{0x0388, 0x038A, 37},   // Greek with tonos
    ShiftedRange{0x038E, 0x038F, 63},
    ShiftedRange{0x0391, 0x03A1, 32},   // Greek, around the unused U+03A2
    ShiftedRange{0x03A3, 0x03AB, 32},
    ShiftedRange{0x0400, 0x040F, 80},   // Cyrillic Ѐ to Џ
    ShiftedRange{0x0410, 0x042F, 32},   // Cyrillic А to Я
    ShiftedRange{0x0531, 0x0556, 48},   // Armenian
    ShiftedRange{0xFF21, 0xFF3A, 32},   // full-width Latin
};

// Letters in pairs from `first` to `last`: an upper-case letter followed by its lower case.
struct PairedRange {
    char32_t first, last;
};
constexpr std::array kPairedRanges{
    PairedRange{0x0100, 0x012F}, PairedRange{0x0132, 0x0137}, PairedRange{0x0139, 0x0148},  // Latin Extended-A
    PairedRange{0x014A, 0x0177}, PairedRange{0x0179, 0x017E},
    PairedRange{0x0182, 0x0185}, PairedRange{0x01A0, 0x01A5}, PairedRange{0x01CD, 0x01DC},  // Latin Extended-B
    PairedRange{0x01DE, 0x01EF}, PairedRange{0x01F8, 0x021F}, PairedRange{0x0222, 0x0233},
    PairedRange{0x0246, 0x024F},
    PairedRange{0x03D8, 0x03EF},                                                            // Greek archaic
    PairedRange{0x0460, 0x0481}, PairedRange{0x048A, 0x04BF}, PairedRange{0x04C1, 0x04CE},  // Cyrillic
    PairedRange{0x04D0, 0x052F},
    PairedRange{0x1E00, 0x1E95}, PairedRange{0x1EA0, 0x1EFF},                              // Latin Extended Additional
};

// Single pairs outside the ranges, mapped both ways.
struct CasePair {
    char32_t upper, lower;
};
constexpr std::array kSinglePairs{
    CasePair{0x0178, 0x00FF}, CasePair{0x0187, 0x0188}, CasePair{0x018B, 0x018C}, CasePair{0x0191, 0x0192},
    CasePair{0x0198, 0x0199}, CasePair{0x01A7, 0x01A8}, CasePair{0x01AC, 0x01AD}, CasePair{0x01AF, 0x01B0},
    CasePair{0x01B3, 0x01B4}, CasePair{0x01B5, 0x01B6}, CasePair{0x01B8, 0x01B9}, CasePair{0x01BC, 0x01BD},
    CasePair{0x01C4, 0x01C6}, CasePair{0x01C7, 0x01C9}, CasePair{0x01CA, 0x01CC}, CasePair{0x0386, 0x03AC},
    CasePair{0x038C, 0x03CC}, CasePair{0x04C0, 0x04CF},
};
// Mappings that hold one way only: dotted İ lowers to i, capital ẞ to ß.
constexpr std::array kLowerOnly{CasePair{0x0130, 0x0069}, CasePair{0x1E9E, 0x00DF}};
// dotless ı, long ſ, final ς and the micro sign raise to plain capitals
constexpr std::array kUpperOnly{CasePair{0x0049, 0x0131}, CasePair{0x0053, 0x017F}, CasePair{0x03A3, 0x03C2},
                                CasePair{0x039C, 0x00B5}};

template <class Map>
std::string MapText(std::string_view text, Map map) {
    std::string out;
    // A starting size only, as mapping can change the byte count: ẞ takes three bytes and ß two.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, at);
        if (length == 0) {
            // Copied directly, because decoding it would put U+FFFD in its place and lose the
            // byte.
            out += text[at++];
            continue;
        }
        Utf8Append(out, map(Utf8DecodeAt(text, at).codePoint));
        at += length;
    }
    return out;
}

}  // namespace

// The length of the sequence starting at `at`, or 0 if it is broken or cut off; `at` must lie
// inside the text. Most limits sit in the lead byte, the rest in the second: E2 82 AC gives 3,
// while E0 80 80 gives 0 because A0 is the least second byte after E0.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char secondMin = 0x80, secondMax = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) secondMin = 0xA0;  // no overlong forms
        if (lead == 0xED) secondMax = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // Below 0x90 the value would fit in three bytes, another overlong form.
        if (lead == 0xF0) secondMin = 0x90;
        if (lead == 0xF4) secondMax = 0x8F;  // nothing above U+10FFFF
    } else {
        // A continuation byte without a lead, or a byte that can't start a sequence (C0, C1, F5
        // and above).
        return 0;
    }
    // Must come before the bytes after the lead are read.
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < secondMin || byte(at + 1) > secondMax) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(at + k) < 0x80 || byte(at + k) > 0xBF) return 0;
    }
    return length;
}

std::size_t Utf8CharLength(std::string_view text, std::size_t at) {
    // At least 1, so a loop that advances by this length gets past broken bytes and ends.
    return std::max<std::size_t>(1, Utf8SequenceLength(text, at));
}

Utf8Char Utf8DecodeAt(std::string_view text, std::size_t at) {
    const std::size_t length = Utf8SequenceLength(text, at);
    if (length == 0) return {kReplacement, 1};
    const auto lead = static_cast<unsigned char>(text[at]);
    if (length == 1) return {lead, 1};
    // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for two, three or four bytes. E2 82 AC
    // starts as 2, becomes 0x82 with the second byte and 0x20AC with the third.
    char32_t codePoint = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
    return {codePoint, length};
}

std::vector<char32_t> Utf8Decode(std::string_view text) {
    std::vector<char32_t> codePoints;
    // A code point takes at least one byte, so the vector doesn't grow again.
    codePoints.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char c = Utf8DecodeAt(text, at);
        codePoints.push_back(c.codePoint);
        at += c.length;
    }
    return codePoints;
}

void Utf8Append(std::string& text, char32_t codePoint) {
    // Surrogates and values above U+10FFFF have no UTF-8 form, so the output stays well formed for
    // any input.
    if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) codePoint = kReplacement;
    const auto put = [&](char32_t bits) { text += static_cast<char>(bits); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        put(0xC0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        // The reverse of the decoding: 0x20AC splits into 2, 2 and 0x2C and gives E2 82 AC.
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}

std::vector<std::string> Utf8Characters(std::string_view text) {
    std::vector<std::string> characters;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8CharLength(text, at);
        // A broken byte becomes an element of its own, so the parts joined again give the original
        // text.
        characters.emplace_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t count = 0;
    // Counts code points, not what a reader sees as letters: an e followed by a combining accent
    // counts as 2.
    for (std::size_t at = 0; at < text.size(); at += Utf8CharLength(text, at)) ++count;
    return count;
}

char32_t ToLowerCase(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 32 : c;
    for (const CasePair& pair : kSinglePairs)
        if (pair.upper == c) return pair.lower;
    for (const CasePair& pair : kLowerOnly)
        if (pair.upper == c) return pair.lower;
    for (const ShiftedRange& range : kShiftedRanges)
        if (c >= range.first && c <= range.last) return c + range.offset;
    // The parity is counted from the range's start, since some ranges begin at an odd code point:
    // U+0139 is upper case and gives U+013A.
    for (const PairedRange& range : kPairedRanges)
        if (c >= range.first && c <= range.last && (c - range.first) % 2 == 0) return c + 1;
    return c;
}

char32_t ToUpperCase(char32_t c) {
    if (c < 0x80) return c >= 'a' && c <= 'z' ? c - 32 : c;
    for (const CasePair& pair : kSinglePairs)
        if (pair.lower == c) return pair.upper;
    // These don't survive a round trip: ı raises to I, which lowers to i. ß is in no table for
    // raising and stays as it is.
    for (const CasePair& pair : kUpperOnly)
        if (pair.lower == c) return pair.upper;
    // The table stores upper-case bounds, so both are moved by the offset to test for a lower-case
    // letter.
    for (const ShiftedRange& range : kShiftedRanges)
        if (c >= range.first + range.offset && c <= range.last + range.offset) return c - range.offset;
    for (const PairedRange& range : kPairedRanges)
        if (c >= range.first && c <= range.last && (c - range.first) % 2 == 1) return c - 1;
    return c;
}

std::string ToLowerCase(std::string_view text) {
    // The name ToLowerCase is overloaded and can't be passed as Map by itself; the lambda picks
    // the version for one code point.
    return MapText(text, [](char32_t c) { return ToLowerCase(c); });
}

std::string ToUpperCase(std::string_view text) {
    return MapText(text, [](char32_t c) { return ToUpperCase(c); });
}

std::string ToUpperCaseFirst(std::string_view text) {
    if (text.empty()) return {};
    // The first character can take several bytes: "élan" is split after two, giving "Élan". A
    // broken first byte passes through unchanged.
    const std::size_t first = Utf8CharLength(text, 0);
    return ToUpperCase(text.substr(0, first)) + std::string(text.substr(first));
}

}  // namespace engine
