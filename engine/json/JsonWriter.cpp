/*
 * Appends JSON text piece by piece to one string, with no tree in between. Each scalar and each
 * opening bracket first passes through BeforeValue, which decides on a comma from two pieces of
 * state: a stack with one flag per open container, and a flag that says a key was just written.
 * Callers keep the grammar right themselves: Key before the value of an object member, and one End
 * call for every Begin.
 */
#include "engine/json/JsonWriter.h"

#include <charconv>
#include <cmath>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Shortest round-trip text from to_chars, then shaped so it always reads as a real number:
// "100" -> "100.0", "1e-07" -> "1.0e-7", "3.4e+38" -> "3.4e38".
template <class Real>
std::string RealText(Real value) {
    char buffer[64];
    // The overload follows Real, so 0.9f gives "0.9"; widened to double first, it would give
    // "0.8999999761581421". The shortest form stays well under 64 characters, so the buffer cannot
    // run out.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));

    const std::size_t exponentAt = text.find('e');
    std::string_view mantissa = text.substr(0, exponentAt);
    std::string out(mantissa);
    if (mantissa.find('.') == std::string_view::npos) out += ".0";
    if (exponentAt == std::string_view::npos) return out;

    std::string_view exponent = text.substr(exponentAt + 1);
    out += 'e';
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
        if (exponent[0] == '-') out += '-';
        exponent.remove_prefix(1);
    }
    while (exponent.size() > 1 && exponent[0] == '0') exponent.remove_prefix(1);
    out += exponent;
    return out;
}

}  // namespace

std::string JsonWriter::FloatText(float value) { return RealText(value); }
std::string JsonWriter::DoubleText(double value) { return RealText(value); }

// The comma goes before a value, so closing a container has nothing to take back. For [1,2] the
// first value finds false and just sets it, the second finds true and writes the comma. After a
// key the flag is used up instead, as Key has already dealt with the comma.
void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (hasValue_.empty()) return;
    if (hasValue_.back()) text_ += ',';
    hasValue_.back() = true;
}

void JsonWriter::Null() {
    BeforeValue();
    text_ += "null";
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    text_ += value ? "true" : "false";
}

void JsonWriter::Int(std::int64_t value) {
    BeforeValue();
    text_ += std::to_string(value);
}

void JsonWriter::UInt(std::uint64_t value) {
    BeforeValue();
    text_ += std::to_string(value);
}

// JSON has no NaN or infinity: they are written as null, which reads back as an error.
void JsonWriter::Float(float value) {
    BeforeValue();
    text_ += std::isfinite(value) ? RealText(value) : "null";
}

void JsonWriter::Double(double value) {
    BeforeValue();
    text_ += std::isfinite(value) ? RealText(value) : "null";
}

void JsonWriter::String(std::string_view value) {
    BeforeValue();
    AppendQuoted(value);
}

void JsonWriter::AppendQuoted(std::string_view value) {
    text_ += '"';
    for (std::size_t i = 0; i < value.size();) {
        // Unsigned, because as a signed char a UTF-8 byte of 0x80 or above would be negative and
        // pass for a control character below.
        const unsigned char c = static_cast<unsigned char>(value[i]);
        switch (c) {
            case '"': text_ += "\\\""; ++i; continue;
            case '\\': text_ += "\\\\"; ++i; continue;
            case '\n': text_ += "\\n"; ++i; continue;
            case '\r': text_ += "\\r"; ++i; continue;
            case '\t': text_ += "\\t"; ++i; continue;
            case '\b': text_ += "\\b"; ++i; continue;
            case '\f': text_ += "\\f"; ++i; continue;
            default: break;
        }
        if (c < 0x20) {
            static const char digits[] = "0123456789abcdef";
            text_ += "\\u00";
            text_ += digits[c >> 4];
            text_ += digits[c & 0xF];
            ++i;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(value, i);
        if (length == 0) {
            // a broken byte would make the whole text unreadable later
            text_ += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        text_.append(value.substr(i, length));
        i += length;
    }
    text_ += '"';
}

void JsonWriter::BeginObject() {
    BeforeValue();
    text_ += '{';
    hasValue_.push_back(false);
}

void JsonWriter::Key(std::string_view name) {
    if (!hasValue_.empty()) {
        if (hasValue_.back()) text_ += ',';
        hasValue_.back() = true;
    }
    AppendQuoted(name);
    text_ += ':';
    afterKey_ = true;
}

// Needs an open container, as pop_back on an empty vector is undefined. The parent's flag was
// already set when this object began.
void JsonWriter::EndObject() {
    text_ += '}';
    hasValue_.pop_back();
}

void JsonWriter::BeginArray() {
    BeforeValue();
    text_ += '[';
    hasValue_.push_back(false);
}

void JsonWriter::EndArray() {
    text_ += ']';
    hasValue_.pop_back();
}

}  // namespace engine
