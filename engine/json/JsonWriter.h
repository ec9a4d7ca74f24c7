#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Builds compact JSON text. Commas between members and elements are placed automatically.
class JsonWriter {
public:
    // scalars
    void Null();
    void Bool(bool value);
    void Int(std::int64_t value);
    void UInt(std::uint64_t value);
    // Shortest single-precision text that reads back to the same float, always with a point: -1.0, 0.9, 1.0e-7.
    void Float(float value);
    // Shortest double text, always with a point.
    void Double(double value);
    // UTF-8 written as is; quotes, backslashes and control characters escaped, broken UTF-8 replaced by U+FFFD.
    void String(std::string_view value);

    // containers
    void BeginObject();
    void Key(std::string_view name);
    void EndObject();
    void BeginArray();
    void EndArray();

    // Any value the JSON layer knows (records, lists, maps, ...); defined in Json.h.
    template <class T>
    void Value(const T& value);

    const std::string& Text() const { return text_; }
    std::string TakeText() { return std::move(text_); }

    // The number forms on their own, for other writers (the store dump, logs).
    static std::string FloatText(float value);
    static std::string DoubleText(double value);

private:
    void BeforeValue();
    void AppendQuoted(std::string_view value);

    std::string text_;
    // one entry per open container: whether a value was written in it yet
    std::vector<bool> hasValue_;
    bool afterKey_ = false;
};

}  // namespace engine
