/*
 * Picks the JSON form of a type at compile time through two chains of type tests, one in Write and
 * one in Read, so a type needs a matching branch in both to survive a round trip. Both recurse
 * through containers, and through records by handing a member visitor to VisitFields. A failing
 * Read sets a message and returns false, and each enclosing level adds its path segment on the way
 * out. ReadAll turns that, or a standard exception, into one text. Throughout the public functions
 * an empty error string means success.
 */
#pragma once
#include <cmath>
#include <concepts>
#include <cstdint>
#include <exception>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/json/Fields.h"
#include "engine/json/JsonWriter.h"

// The record layer: one generic writer and reader for every type the game saves or loads.
//
// Known types: bool, integers, enums (as their numbers), float, double, std::string, records with
// FIELDS (objects, members in declaration order), std::vector (arrays), std::map with text or
// integer keys (objects), std::optional (an absent optional member is left out), glm vectors and
// quaternions ({"x","y","z","w"}). A type can choose its own form with free functions found by ADL:
//   void JsonWrite(engine::JsonWriter&, const X&);
//   bool JsonRead(const engine::JsonValue&, X&, std::string& error);

namespace engine {

// Raw JSON, for code that must walk it itself.
using JsonValue = nlohmann::ordered_json;

// The outcome of FromJson: the record, or an error naming the member path and the position.
template <class T>
struct JsonResult {
    // After a failed read this is a fresh T again, unless T cannot be move-assigned; then it may
    // be partly filled.
    T value{};
    std::string error;
    bool ok() const { return error.empty(); }
};

// Parses text; returns "" on success, else the syntax error with its line and column (out unchanged).
std::string ParseJson(std::string_view text, JsonValue& out);

namespace json_detail {

// The probe sees only that VisitFields can be called on a const record. It does not look at the
// member types, so an unsupported member is reported later, by the static_assert in Write or Read.
template <class T>
concept Record = requires(const T& record) { record.VisitFields([](const char*, const auto&) {}); };
template <class T>
concept CustomWrite = requires(JsonWriter& writer, const T& value) { JsonWrite(writer, value); };
// Tested apart from CustomWrite, so a type may supply just one of the two functions and use its
// built-in form in the other direction.
template <class T>
concept CustomRead = requires(const JsonValue& json, T& value, std::string& error) {
    { JsonRead(json, value, error) } -> std::convertible_to<bool>;
};

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};

// A map with any other key type does not count as a map here and ends at the static_assert.
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::bool_constant<std::is_same_v<K, std::string> || std::is_integral_v<K> ||
                                                        std::is_enum_v<K>> {};

// The number of float components, 0 for everything else. Vectors of int or double also give 0 and
// so have no built-in form.
template <class T>
struct GlmFloats : std::integral_constant<int, 0> {};
template <glm::length_t L, glm::qualifier Q>
struct GlmFloats<glm::vec<L, float, Q>> : std::integral_constant<int, L> {};
template <glm::qualifier Q>
struct GlmFloats<glm::qua<float, Q>> : std::integral_constant<int, 4> {};

// Depends on T so that the static_assert fires only when the branch is instantiated for an
// unsupported type, not when the template itself is parsed.
template <class T>
inline constexpr bool kUnknown = false;

// The order must match the indices that Component takes.
inline constexpr const char* kComponentNames[] = {"x", "y", "z", "w"};

// component i of a glm vector or quaternion (x, y, z, w)
template <class T>
auto& Component(T& value, int i) {
    // A quaternion's storage order is a glm build setting, so its components are picked by name
    // rather than by index.
    if constexpr (std::is_same_v<std::remove_const_t<T>, glm::qua<float, glm::defaultp>>) {
        return i == 0 ? value.x : i == 1 ? value.y : i == 2 ? value.z : value.w;
    } else {
        return value[i];
    }
}

// ---- writing

template <class T>
void Write(JsonWriter& writer, const T& value);

// The visitor that writes a record: VisitFields calls it once per member, in the order FIELDS
// lists them.
struct MemberWriter {
    JsonWriter& writer;
    template <class F>
    void operator()(const char* name, const F& field) const {
        // This must come before the key is written, or an empty optional would leave a key without
        // a value. Elsewhere, such as inside an array, an empty optional is written as null.
        if constexpr (IsOptional<F>::value) {
            if (!field) return;
        }
        writer.Key(name);
        Write(writer, field);
    }
};

// JSON object keys are text, so an enum key with value 3 becomes "3".
template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<K>) {
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    } else {
        return std::to_string(key);
    }
}

template <class T>
void Write(JsonWriter& writer, const T& value) {
    // The order of these tests matters. Custom functions come first, so they win over FIELDS or
    // any built-in form, and bool must precede the integer tests because it is an integral type
    // too.
    if constexpr (CustomWrite<T>) {
        JsonWrite(writer, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        Write(writer, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        writer.Int(value);
    } else if constexpr (std::is_integral_v<T>) {
        writer.UInt(value);
    } else if constexpr (std::is_same_v<T, float>) {
        writer.Float(value);
    } else if constexpr (std::is_same_v<T, double>) {
        writer.Double(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        // Takes whatever converts to a string view, so text types other than std::string can be
        // written, though Read fills only std::string.
        writer.String(value);
    } else if constexpr (IsOptional<T>::value) {
        if (value) {
            Write(writer, *value);
        } else {
            writer.Null();
        }
    } else if constexpr (IsVector<T>::value) {
        writer.BeginArray();
        // std::vector<bool> may hand out a bit proxy instead of a bool; the cast makes sure Write
        // is instantiated for the element type.
        for (const auto& element : value) Write(writer, static_cast<const typename T::value_type&>(element));
        writer.EndArray();
    } else if constexpr (IsMap<T>::value) {
        writer.BeginObject();
        // Entries come out in the map's own order: with the default comparison, integer key 2
        // precedes 10.
        for (const auto& [key, element] : value) {
            writer.Key(KeyText(key));
            Write(writer, element);
        }
        writer.EndObject();
    } else if constexpr (GlmFloats<T>::value > 0) {
        writer.BeginObject();
        for (int i = 0; i < GlmFloats<T>::value; ++i) {
            writer.Key(kComponentNames[i]);
            writer.Float(Component(value, i));
        }
        writer.EndObject();
    } else if constexpr (Record<T>) {
        writer.BeginObject();
        value.VisitFields(MemberWriter{writer});
        writer.EndObject();
    } else {
        static_assert(kUnknown<T>, "no JSON form: give the type FIELDS, or JsonWrite/JsonRead functions");
    }
}

// ---- reading

// A failed read: the message and the member path, innermost first while unwinding.
struct ReadError {
    std::string message;
    // Segments are member names, map keys or indices such as "[2]"; Text reverses them.
    std::vector<std::string> path;
    std::string Text() const;
};

std::string Describe(const JsonValue& json);
bool Mismatch(const char* expected, const JsonValue& json, ReadError& error);
bool ReadFloatingPoint(const JsonValue& json, double& out, double limit, ReadError& error);
bool ReadSigned(const JsonValue& json, std::int64_t& out, int digits, ReadError& error);
bool ReadUnsigned(const JsonValue& json, std::uint64_t& out, int digits, ReadError& error);
bool ParseIntegerKey(const std::string& key, std::int64_t& out, ReadError& error);

// Declared ahead because MemberReader calls Read for each member, while Read creates a
// MemberReader for each record.
template <class T>
bool Read(const JsonValue& json, T& value, ReadError& error);

struct MemberReader {
    const JsonValue& json;
    ReadError& error;
    // A reference, since the visitor is a temporary and Read needs the result after VisitFields
    // returns.
    bool& failed;
    template <class F>
    void operator()(const char* name, F& field) const {
        // VisitFields cannot be stopped halfway, so after a failure the remaining calls do
        // nothing. This also keeps the first error from being overwritten.
        if (failed) return;
        const auto found = json.find(name);
        // An absent member keeps the value it had, which is what lets FromJsonOverwrite change
        // only what the text names.
        if (found == json.end()) return;
        if (!Read(*found, field, error)) {
            error.path.emplace_back(name);
            failed = true;
        }
    }
};

// digits excludes the sign bit: 31 for a 32-bit signed type, 32 for an unsigned one. Reading wide
// first means that 300 for an 8-bit unsigned target is refused instead of wrapping to 44, and
// value stays as it was.
template <class I>
bool ReadInteger(const JsonValue& json, I& value, ReadError& error) {
    if constexpr (std::is_signed_v<I>) {
        std::int64_t read = 0;
        if (!ReadSigned(json, read, std::numeric_limits<I>::digits, error)) return false;
        value = static_cast<I>(read);
    } else {
        std::uint64_t read = 0;
        if (!ReadUnsigned(json, read, std::numeric_limits<I>::digits, error)) return false;
        value = static_cast<I>(read);
    }
    return true;
}

template <class T>
bool Read(const JsonValue& json, T& value, ReadError& error) {
    if constexpr (CustomRead<T>) {
        std::string message;
        if (JsonRead(json, value, message)) return true;
        // A custom reader may return false without a message; the fallback keeps the error from
        // being empty, which would read as success.
        error.message = message.empty() ? "unreadable value " + Describe(json) : message;
        return false;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return Mismatch("boolean", json, error);
        value = json.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!ReadInteger(json, number, error)) return false;
        value = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(json, value, error);
    } else if constexpr (std::is_floating_point_v<T>) {
        double read = 0;
        if (!ReadFloatingPoint(json, read, std::numeric_limits<T>::max(), error)) return false;
        value = static_cast<T>(read);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return Mismatch("string", json, error);
        value = json.get_ref<const std::string&>();
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
            return true;
        }
        // A value already present is kept and read into, so a record inside an optional is merged
        // rather than replaced. Only null clears it.
        if (!value) value.emplace();
        return Read(json, *value, error);
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) return Mismatch("array", json, error);
        // Built aside and moved in at the end: the array replaces the old contents as a whole, and
        // a bad element leaves value untouched. Elements start fresh, so members absent from them
        // get their defaults, not the values of the old elements.
        T elements;
        elements.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type element{};
            if (!Read(json[i], element, error)) {
                error.path.push_back("[" + std::to_string(i) + "]");
                return false;
            }
            elements.push_back(std::move(element));
        }
        value = std::move(elements);
        return true;
    } else if constexpr (IsMap<T>::value) {
        using Key = typename T::key_type;
        if (!json.is_object()) return Mismatch("object", json, error);
        // As with vectors, the old entries are replaced, not merged, and only once every entry has
        // been read.
        T entries;
        for (const auto& [keyText, element] : json.items()) {
            Key key{};
            if constexpr (std::is_same_v<Key, std::string>) {
                key = keyText;
            } else {
                using Number = typename std::conditional_t<std::is_enum_v<Key>, std::underlying_type<Key>,
                                                           std::type_identity<Key>>::type;
                std::int64_t wide = 0;
                Number number{};
                if (!ParseIntegerKey(keyText, wide, error) || !ReadInteger(JsonValue(wide), number, error)) {
                    error.path.push_back(keyText);
                    return false;
                }
                key = static_cast<Key>(number);
            }
            typename T::mapped_type mapped{};
            if (!Read(element, mapped, error)) {
                error.path.push_back(keyText);
                return false;
            }
            entries[key] = std::move(mapped);
        }
        value = std::move(entries);
        return true;
    } else if constexpr (GlmFloats<T>::value > 0) {
        if (!json.is_object()) return Mismatch("object", json, error);
        // Components are overwritten in place and absent ones stay: {"y": 2} read into (1, 5, 3)
        // gives (1, 2, 3). If a later component fails, the earlier ones have already changed.
        for (int i = 0; i < GlmFloats<T>::value; ++i) {
            const auto found = json.find(kComponentNames[i]);
            if (found == json.end()) continue;
            if (!Read(*found, Component(value, i), error)) {
                error.path.emplace_back(kComponentNames[i]);
                return false;
            }
        }
        return true;
    } else if constexpr (Record<T>) {
        if (!json.is_object()) return Mismatch("object", json, error);
        bool failed = false;
        value.VisitFields(MemberReader{json, error, failed});
        return !failed;
    } else {
        static_assert(kUnknown<T>, "no JSON form: give the type FIELDS, or JsonWrite/JsonRead functions");
    }
}

// Reads into value, turning any exception of a custom reader into an error text.
template <class T>
std::string ReadAll(const JsonValue& json, T& value) {
    ReadError error;
    try {
        if (Read(json, value, error)) return {};
    } catch (const std::exception& exception) {
        // An exception skips the code that adds path segments, so the text then carries only the
        // exception's message.
        error.message = exception.what();
    }
    return error.Text();
}

}  // namespace json_detail

// Lets a custom JsonWrite pass nested values back to the generic writer. It is defined here
// because it needs json_detail::Write.
template <class T>
void JsonWriter::Value(const T& value) {
    json_detail::Write(*this, value);
}

// Compact JSON text of any known value; records list their members in declaration order.
template <class T>
std::string ToJson(const T& value) {
    JsonWriter writer;
    json_detail::Write(writer, value);
    return writer.TakeText();
}

// Reads raw JSON into a value the way FromJson does; for custom JsonRead functions.
template <class T>
bool JsonReadValue(const JsonValue& json, T& value, std::string& error) {
    // The nested path becomes part of the error text, so a custom reader that passes it on yields
    // messages such as "items[2]: name: expected string, got null".
    error = json_detail::ReadAll(json, value);
    return error.empty();
}

// Parses text into a fresh default-made T: absent members keep their defaults, unknown ones are ignored.
template <class T>
JsonResult<T> FromJson(std::string_view text) {
    JsonResult<T> result;
    JsonValue json;
    result.error = ParseJson(text, json);
    if (result.error.empty()) result.error = json_detail::ReadAll(json, result.value);
    if (!result.error.empty()) {
        // Drops whatever was read before the error, so callers do not see a half-filled record.
        if constexpr (std::is_move_assignable_v<T>) result.value = T{};
    }
    return result;
}

// Overwrites only the members present in the text; returns "" on success, else the error.
// On any error a copyable target is left unchanged.
template <class T>
std::string FromJsonOverwrite(std::string_view text, T& target) {
    JsonValue json;
    std::string error = ParseJson(text, json);
    if (!error.empty()) return error;
    // Reading into a copy means that an error in a late member does not leave earlier ones
    // changed. A type that cannot be copied is read in place and may be left partly overwritten.
    if constexpr (std::is_copy_constructible_v<T> && std::is_move_assignable_v<T>) {
        T copy = target;
        error = json_detail::ReadAll(json, copy);
        if (error.empty()) target = std::move(copy);
        return error;
    } else {
        return json_detail::ReadAll(json, target);
    }
}

}  // namespace engine
