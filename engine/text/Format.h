#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// One argument of Format, already reduced to a number or a text.
struct FormatArgument {
    enum class Kind { Signed, Unsigned, Single, Double, Text };
    Kind kind = Kind::Text;
    std::int64_t integer = 0;
    std::uint64_t unsignedInteger = 0;
    double real = 0;
    std::string text;

    template <class T>
    static FormatArgument From(const T& value) {
        FormatArgument argument;
        if constexpr (std::is_same_v<T, bool>) {
            argument.text = value ? "True" : "False";
        } else if constexpr (std::is_enum_v<T>) {
            return From(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            argument.kind = Kind::Signed;
            argument.integer = value;
        } else if constexpr (std::is_integral_v<T>) {
            argument.kind = Kind::Unsigned;
            argument.unsignedInteger = value;
        } else if constexpr (std::is_same_v<T, float>) {
            argument.kind = Kind::Single;
            argument.real = value;
        } else if constexpr (std::is_floating_point_v<T>) {
            argument.kind = Kind::Double;
            argument.real = static_cast<double>(value);
        } else {
            static_assert(std::is_convertible_v<const T&, std::string_view>, "Format takes numbers and texts");
            argument.text = std::string(std::string_view(value));
        }
        return argument;
    }
};

// The text of a format with the arguments already reduced.
std::string FormatArguments(std::string_view format, const std::vector<FormatArgument>& arguments);

// Positional placeholders as the game's texts use them: "{0}", "{1:F1}" (fixed decimals),
// "{0:N0}" (thousands separators, 0 to 99 decimals), "{{" and "}}" for braces. Numbers print as the game's
// language prints them: 7 -> "7", 1.5f -> "1.5", 2.0f -> "2"; F and N round halves away from zero.
// A placeholder without an argument, or with a count of decimals out of range, stays as written.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatArguments(format, {FormatArgument::From(args)...});
}

// The first character in upper case when it is an ASCII letter; other text unchanged.
std::string ToUpperFirst(std::string text);
// Without leading and trailing spaces, tabs and line ends.
std::string Trim(std::string_view text);
// The parts between separators, empty parts included ("a,,b" -> "a", "", "b").
std::vector<std::string> Split(std::string_view text, char separator);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
// The lines of a text without their "\r\n" or "\n" ends; empty lines are skipped.
std::vector<std::string> ReadLines(std::string_view text);
// A short printable form of outside text for messages: control bytes and broken UTF-8 become '?',
// and text beyond maxCharacters is cut with "...".
std::string PrintableExcerpt(std::string_view text, std::size_t maxCharacters = 60);
inline constexpr std::size_t kMaxTextFileBytes = 16 * 1024 * 1024;
// The whole of a regular file of at most maxBytes; on failure "" and error names the path and the
// reason ("cannot open ...", "... is a folder, not a file", "... is not a regular file", "... is larger than ...").
std::string ReadTextFile(const std::string& path, std::string& error, std::size_t maxBytes = kMaxTextFileBytes);

}  // namespace engine
