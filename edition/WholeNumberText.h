#pragma once
#include <optional>
#include <string_view>

// The whole number a tester typed: digits with an optional sign, spaces around allowed; none for
// anything else or a number too large for an int.
std::optional<int> ParseWholeNumber(std::string_view text);
