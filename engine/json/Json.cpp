/*
 * Holds the parts of JSON reading that need no templates: parsing text, checking numbers against
 * the range of their target and wording errors. The readers return false with error.message set
 * and leave the path to their callers, which add segments as they unwind.
 */
#include "engine/json/Json.h"

#include <charconv>

namespace engine {

std::string ParseJson(std::string_view text, JsonValue& out) {
    try {
        // Parsing into a local keeps out unchanged when the parser throws.
        JsonValue parsed = JsonValue::parse(text.begin(), text.end());
        out = std::move(parsed);
        return {};
    } catch (const std::exception& exception) {
        // drop the library's "[json.exception.parse_error.101] " tag, keep "parse error at line 1, column 5: ..."
        std::string message = exception.what();
        if (!message.empty() && message[0] == '[') {
            const std::size_t end = message.find("] ");
            if (end != std::string::npos) message.erase(0, end + 2);
        }
        return message;
    }
}

namespace json_detail {

std::string ReadError::Text() const {
    std::string where;
    // The path is stored innermost first, so it is walked backwards: "name", "[2]", "items"
    // becomes "items[2].name". An index joins without a dot.
    for (auto segment = path.rbegin(); segment != path.rend(); ++segment) {
        if (!where.empty() && (*segment)[0] != '[') where += '.';
        where += *segment;
    }
    return where.empty() ? message : where + ": " + message;
}

std::string Describe(const JsonValue& json) {
    if (json.is_number()) return "number " + json.dump();
    return json.type_name();
}

// Returns false so that a reader can report and leave in one statement.
bool Mismatch(const char* expected, const JsonValue& json, ReadError& error) {
    error.message = std::string("expected ") + expected + ", got " + Describe(json);
    return false;
}

// null is no number: a NaN read back would spread through every sum it joins
bool ReadFloatingPoint(const JsonValue& json, double& out, double limit, ReadError& error) {
    if (!json.is_number()) return Mismatch("number", json, error);
    out = json.get<double>();
    // The limit is the target type's largest value, so 1e39 read for a float is refused here,
    // before the caller narrows it.
    if (std::fabs(out) > limit) {
        error.message = "number out of range: " + json.dump();
        return false;
    }
    return true;
}

namespace {

bool OutOfRange(const JsonValue& json, ReadError& error) {
    error.message = "integer out of range: " + json.dump();
    return false;
}

// A float literal such as 3.0 counts as an integer when it has no fraction.
bool WholeNumber(const JsonValue& json, double& out, ReadError& error) {
    out = json.get<double>();
    if (std::trunc(out) != out) return Mismatch("integer", json, error);
    return true;
}

}  // namespace

bool ReadSigned(const JsonValue& json, std::int64_t& out, int digits, ReadError& error) {
    // the target holds -2^digits to 2^digits - 1
    const std::uint64_t largest = (std::uint64_t{1} << digits) - 1;
    // is_number_integer is also true for unsigned numbers, so this test must come first. The
    // parser stores integers without a minus sign as unsigned.
    if (json.is_number_unsigned()) {
        const std::uint64_t read = json.get<std::uint64_t>();
        if (read > largest) return OutOfRange(json, error);
        out = static_cast<std::int64_t>(read);
        return true;
    }
    if (json.is_number_integer()) {
        out = json.get<std::int64_t>();
        // For 7 digits largest is 127 and the lower bound -127 - 1 = -128. Written this way the
        // bound does not overflow even for 63 digits.
        const bool tooLow = out < -static_cast<std::int64_t>(largest) - 1;
        // The sign test keeps a negative value from turning into a huge unsigned one in the cast.
        const bool tooHigh = out > 0 && static_cast<std::uint64_t>(out) > largest;
        if (tooLow || tooHigh) return OutOfRange(json, error);
        return true;
    }
    if (json.is_number_float()) {
        double read = 0;
        if (!WholeNumber(json, read, error)) return false;
        // 2^digits is exact as a double, while 2^63 - 1 is not, hence the strict upper comparison.
        // For 7 digits -128.0 passes and 128.0 does not.
        const double top = std::ldexp(1.0, digits);
        if (!(read >= -top && read < top)) return OutOfRange(json, error);
        out = static_cast<std::int64_t>(read);
        return true;
    }
    return Mismatch("integer", json, error);
}

bool ReadUnsigned(const JsonValue& json, std::uint64_t& out, int digits, ReadError& error) {
    if (json.is_number_unsigned()) {
        out = json.get<std::uint64_t>();
        // Shifting a 64-bit value by 64 is undefined, and every value read fits a 64-bit target
        // anyway. For 8 digits, 255 passes and 256 is refused.
        if (digits < 64 && out >= (std::uint64_t{1} << digits)) return OutOfRange(json, error);
        return true;
    }
    if (json.is_number_integer()) return OutOfRange(json, error);  // negative
    if (json.is_number_float()) {
        double read = 0;
        if (!WholeNumber(json, read, error)) return false;
        if (!(read >= 0 && read < std::ldexp(1.0, digits))) return OutOfRange(json, error);
        out = static_cast<std::uint64_t>(read);
        return true;
    }
    return Mismatch("integer", json, error);
}

bool ParseIntegerKey(const std::string& key, std::int64_t& out, ReadError& error) {
    const auto result = std::from_chars(key.data(), key.data() + key.size(), out);
    // The whole key must be consumed: "12a" stops at the a and is refused, as is an empty key.
    if (result.ec == std::errc() && result.ptr == key.data() + key.size()) return true;
    error.message = "key is not an integer";
    return false;
}

}  // namespace json_detail
}  // namespace engine
