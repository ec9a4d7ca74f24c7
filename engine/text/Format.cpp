/*
 * Fills placeholders in format texts and offers small helpers for splitting, trimming, excerpting
 * and reading text. FormatArguments() finds the placeholders and passes each valid one to
 * FormatOne(), which turns a number into a Decimal, a string of digits with a point position.
 * Fixed() and General() then print from those digits, so rounding and grouping work on decimal
 * text and not on binary fractions. The functions share no state; ReadTextFile() is the one that
 * touches the file system.
 */
#include "engine/text/Format.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace engine {
namespace {

// A number as decimal digits: value = 0.<digits> x 10^pointAt, e.g. 1.5 -> "15", pointAt 1.
struct Decimal {
    bool negative = false;
    std::string digits;
    int pointAt = 0;
};

template <class Real>
Decimal DecimalOf(Real value) {
    // The longest shortest-form double, such as -2.2250738585072014e-308, takes 24 characters, so
    // the buffer can't run out.
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));  // "-1.5e+20"
    Decimal decimal;
    if (text[0] == '-') {
        decimal.negative = true;
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') decimal.digits += c;
    }
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    // std::from_chars accepts a leading minus but no plus.
    if (exponentText[0] == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // Scientific notation has one digit before the point, while Decimal has none, hence the one
    // more: "1.5e+20" gives digits "15" and pointAt 21.
    decimal.pointAt = exponent + 1;
    if (decimal.digits == "0") decimal.pointAt = 1;
    return decimal;
}

Decimal DecimalOf(const FormatArgument& argument) {
    switch (argument.kind) {
        // Back to float first, so that the shortest digits are those of a float: 0.1f gives "1"
        // here, but as a double it would give "10000000149011612".
        case FormatArgument::Kind::Single: return DecimalOf(static_cast<float>(argument.real));
        case FormatArgument::Kind::Double: return DecimalOf(argument.real);
        default: break;
    }
    Decimal decimal;
    std::uint64_t magnitude = argument.unsignedInteger;
    if (argument.kind == FormatArgument::Kind::Signed) {
        decimal.negative = argument.integer < 0;
        // Negating in unsigned arithmetic also works for the lowest 64-bit value, whose positive
        // counterpart no int64 can hold.
        magnitude = decimal.negative ? 0 - static_cast<std::uint64_t>(argument.integer)
                                     : static_cast<std::uint64_t>(argument.integer);
    }
    decimal.digits = std::to_string(magnitude);
    decimal.pointAt = static_cast<int>(decimal.digits.size());
    return decimal;
}

// Keeps `decimals` digits after the point, rounding half away from zero.
void RoundTo(Decimal& decimal, int decimals) {
    // 9.99 to one decimal shows why: "999" with pointAt 1 becomes "0999" with pointAt 2, keep is
    // 3, the cut leaves "099", and the dropped 9 carries it to "100", read as 10.0.
    decimal.digits.insert(decimal.digits.begin(), '0');  // room for a carry
    ++decimal.pointAt;
    const int keep = decimal.pointAt + decimals;
    // The number lies more than a digit below the last decimal kept, so it rounds to zero whatever
    // its digits are.
    if (keep < 0) {
        decimal.digits = "0";
    } else if (keep < static_cast<int>(decimal.digits.size())) {
        // The first dropped digit alone decides. With keep at 0 that is the added '0', so a carry
        // has a digit to land on whenever there is one.
        const bool up = decimal.digits[static_cast<std::size_t>(keep)] >= '5';
        decimal.digits.resize(static_cast<std::size_t>(keep));
        for (int i = keep - 1; up && i >= 0; --i) {
            char& digit = decimal.digits[static_cast<std::size_t>(i)];
            if (digit == '9') {
                digit = '0';
            } else {
                ++digit;
                break;
            }
        }
    }
}

// Fixed notation with exactly `decimals` digits after the point, optionally grouped by thousands.
std::string Fixed(Decimal decimal, int decimals, bool grouped) {
    // Rounding uses the shortest decimal digits: 2.675 has "2675" and gives 2.68 at two decimals,
    // although the binary value lies slightly below the half.
    RoundTo(decimal, decimals);
    std::string whole, fraction;
    // Positions past the stored digits count as '0', which fills up large numbers and missing
    // decimals. When pointAt is negative the zeros right after the point are not in digits, and
    // the padding below adds them: 0.005 at three decimals collects "05" and becomes "005".
    for (int i = 0; i < decimal.pointAt + decimals; ++i) {
        const char digit = i < static_cast<int>(decimal.digits.size()) ? decimal.digits[static_cast<std::size_t>(i)] : '0';
        (i < decimal.pointAt ? whole : fraction) += digit;
    }
    while (fraction.size() < static_cast<std::size_t>(decimals)) fraction.insert(fraction.begin(), '0');
    const std::size_t firstNonZero = whole.find_first_not_of('0');
    whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);
    if (grouped) {
        // Going from right to left keeps the positions still to come unchanged: "1234567" becomes
        // "1234,567" and then "1,234,567".
        for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(static_cast<std::size_t>(at), ",");
    }
    // A negative number that rounds to nothing loses its sign: -0.001 at two decimals prints
    // "0.00".
    const bool zero = (whole + fraction).find_first_not_of("0,") == std::string::npos;
    std::string out = decimal.negative && !zero ? "-" : "";
    out += whole;
    if (decimals > 0) out += "." + fraction;
    return out;
}

// Shortest text that reads back to the same number: 1.5, 2, 1E-07, 1.5E+20.
std::string General(const Decimal& decimal) {
    const int exponent = decimal.pointAt - 1;
    std::string out = decimal.negative ? "-" : "";
    // Plain notation covers exponents from -5 to 14, so 0.00001 is written out and 0.000001
    // becomes "1E-06".
    if (exponent < -5 || exponent >= 15) {
        out += decimal.digits[0];
        if (decimal.digits.size() > 1) out += "." + decimal.digits.substr(1);
        const int magnitude = exponent < 0 ? -exponent : exponent;
        out += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
        return out;
    }
    // As many decimals as there are digits behind the point, so Fixed() has nothing to round away:
    // "15" with pointAt 1 needs one, "2" with pointAt 1 none.
    const int fractionDigits = std::max(0, static_cast<int>(decimal.digits.size()) - decimal.pointAt);
    return Fixed(decimal, fractionDigits, false);
}

constexpr int kMostDecimals = 99;

// The text of one argument; nullopt for a pattern that asks for an impossible number of decimals.
std::optional<std::string> FormatOne(const FormatArgument& argument, std::string_view pattern) {
    // A text ignores its pattern.
    if (argument.kind == FormatArgument::Kind::Text) return argument.text;
    const Decimal decimal = DecimalOf(argument);
    if (!pattern.empty() && (pattern[0] == 'F' || pattern[0] == 'f' || pattern[0] == 'N' || pattern[0] == 'n')) {
        int decimals = 2;
        if (pattern.size() > 1) {
            // "F1" gives one decimal and a bare "F" two. "F100" and "F-1" are numbers outside 0 to
            // 99 and give nullopt.
            const auto parsed = std::from_chars(pattern.data() + 1, pattern.data() + pattern.size(), decimals);
            const bool number = parsed.ec == std::errc() && parsed.ptr == pattern.data() + pattern.size();
            if (parsed.ec == std::errc::result_out_of_range || (number && (decimals < 0 || decimals > kMostDecimals)))
                return std::nullopt;
            // A partial parse has already changed decimals: "F1x" leaves 1 there, and this puts
            // the default back.
            if (!number) decimals = 2;
        }
        return Fixed(decimal, decimals, pattern[0] == 'N' || pattern[0] == 'n');
    }
    // Other patterns are ignored and the number prints in its plain form.
    const bool integer = argument.kind == FormatArgument::Kind::Signed || argument.kind == FormatArgument::Kind::Unsigned;
    return integer ? Fixed(decimal, 0, false) : General(decimal);
}

}  // namespace

std::string FormatArguments(std::string_view format, const std::vector<FormatArgument>& arguments) {
    std::string out;
    out.reserve(format.size() + 16 * arguments.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces are handled before placeholders, so "{{0}}" prints "{0}" and takes no
        // argument. A lone '}' is copied as it is.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        const std::size_t close = format.find('}', i);
        // Without a closing brace the rest can't be a placeholder and is copied unchanged.
        if (close == std::string_view::npos) {
            out += format.substr(i);
            break;
        }
        const std::string_view inside = format.substr(i + 1, close - i - 1);
        const std::size_t colon = inside.find(':');
        const std::string_view indexText = inside.substr(0, colon);
        std::size_t index = 0;
        const auto parsed = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // The whole of the index text must be a number, so "{}", "{0 }" and "{-1}" are not valid.
        const bool valid = !indexText.empty() && parsed.ec == std::errc() &&
                           parsed.ptr == indexText.data() + indexText.size() && index < arguments.size();
        const std::optional<std::string> text =
            valid ? FormatOne(arguments[index], colon == std::string_view::npos ? "" : inside.substr(colon + 1)) : std::nullopt;
        // A placeholder that can't be filled is copied with its braces, which leaves the mistake
        // visible in the text.
        out += text ? std::string_view(*text) : format.substr(i, close - i + 1);
        i = close;
    }
    return out;
}

std::string ToUpperFirst(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

std::string Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(blanks);
    return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        // The last part is added before this return, so an empty text gives one empty part and
        // "a," gives "a" and "".
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
bool EndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

std::vector<std::string> ReadLines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::string& line : Split(text, '\n')) {
        // A line holding just "\r" becomes empty here and is skipped by the next test.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

namespace {
// The length of the well-formed UTF-8 sequence of a printable character at the start, 0 when none.
std::size_t PrintableSequenceLength(std::string_view text) {
    // Reads the first byte at once, so text must not be empty.
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return lead >= 0x20 && lead != 0x7F ? 1 : 0;
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    if (length == 0 || text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
    return length;
}
}  // namespace

std::string PrintableExcerpt(std::string_view text, std::size_t maxCharacters) {
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
        // Tested while text remains, so a text of exactly maxCharacters gets no "...". A sequence
        // of several bytes counts as one character and is not cut in the middle.
        if (characters == maxCharacters) return out + "...";
        const std::size_t length = PrintableSequenceLength(text.substr(i));
        if (length == 0) {
            out += '?';
            // Going on by one byte lets a good character right after a bad byte still be shown.
            ++i;
        } else {
            out += text.substr(i, length);
            i += length;
        }
    }
    return out;
}

std::string ReadTextFile(const std::string& path, std::string& error, std::size_t maxBytes) {
    error.clear();
    // a pipe or a device is never opened: a pipe would wait for a writer, /dev/zero never ends
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        // A missing path may be reported through ec or just through the status; ENOENT supplies
        // the reason in the second case.
        error = "cannot open " + path + ": " + (ec ? ec.message() : std::strerror(ENOENT));
        return {};
    }
    if (std::filesystem::is_directory(status)) {
        error = path + " is a folder, not a file";
        return {};
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = path + " is not a regular file";
        return {};
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return {};
    }
    std::string content;
    char buffer[65536];
    // The last, shorter block makes read() fail although it delivered bytes, so gcount() decides
    // whether there is more to append.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        content.append(buffer, static_cast<std::size_t>(file.gcount()));
        // Checked after each block, so an oversized or growing file is given up at most one buffer
        // beyond the limit. Exactly maxBytes is still accepted.
        if (content.size() > maxBytes) {
            error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
            return {};
        }
    }
    // Reaching the end also sets the stream's fail state; bad() singles out a real read error, so
    // that a partial content is not returned as the whole.
    if (file.bad()) {
        error = "cannot read " + path;
        return {};
    }
    return content;
}

}  // namespace engine
