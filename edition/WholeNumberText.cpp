/*
 * Trims the text, takes off a leading plus and leaves digits, minus and range to from_chars.
 */
#include "edition/WholeNumberText.h"

#include <charconv>
#include <string>

#include "engine/text/Format.h"

std::optional<int> ParseWholeNumber(std::string_view text) {
    const std::string trimmed = engine::Trim(text);
    std::string_view digits = trimmed;
    // from_chars takes a minus but not a plus
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        // Without this check "+-7" would lose its plus and be read as -7.
        if (!digits.empty() && digits.front() == '-') return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first non-digit without an error, so "12a" is caught only by
    // comparing end.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}
