/*
 * Holds settings in a sorted map from key to integer, real or text, and writes them out as JSON.
 * The typed setters go through one function that stores the value and then calls the change hook,
 * which a derived store can override. The typed getters don't convert between kinds: a missing key
 * or a value of another kind gives the caller's default.
 */
#include "engine/store/MemoryStore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/json/JsonWriter.h"

namespace engine {

namespace {

// Keeps doubles that a float can't hold away from the cast: 1e300, infinities and NaN all fail.
bool FitsFloat(double value) { return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max(); }

}  // namespace

// The pointer leads into the map, so it must not be used after its key is deleted or the entries
// are replaced.
const MemoryStore::StoredEntry* MemoryStore::Find(const std::string& key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

bool MemoryStore::HasKey(const std::string& key) const { return Find(key) != nullptr; }

Store::ValueKind MemoryStore::KindOf(const std::string& key) const {
    const StoredEntry* entry = Find(key);
    if (entry == nullptr) return ValueKind::None;
    if (std::holds_alternative<std::int64_t>(*entry)) return ValueKind::Integer;
    if (std::holds_alternative<double>(*entry)) return ValueKind::Real;
    return ValueKind::Text;
}

std::string MemoryStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const StoredEntry* entry = Find(key);
    const std::string* text = entry ? std::get_if<std::string>(entry) : nullptr;
    return text ? *text : defaultValue;
}

int MemoryStore::GetInt(const std::string& key, int defaultValue) const {
    const StoredEntry* entry = Find(key);
    const std::int64_t* number = entry ? std::get_if<std::int64_t>(entry) : nullptr;
    if (!number) return defaultValue;
    // Stored integers are 64-bit and may exceed int when they came in through Load. With a 32-bit
    // int, 3000000000 reads as 2147483647 instead of wrapping.
    return static_cast<int>(std::clamp<std::int64_t>(*number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// After SetInt with 3, GetFloat with default 1 gives 1, as the entry holds an integer.
float MemoryStore::GetFloat(const std::string& key, float defaultValue) const {
    const StoredEntry* entry = Find(key);
    const double* real = entry ? std::get_if<double>(entry) : nullptr;
    return real && FitsFloat(*real) ? static_cast<float>(*real) : defaultValue;
}

void MemoryStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }
void MemoryStore::SetInt(const std::string& key, int value) { Set(key, std::int64_t{value}); }
void MemoryStore::SetFloat(const std::string& key, float value) { Set(key, static_cast<double>(value)); }

void MemoryStore::Set(const std::string& key, StoredEntry value) {
    entries_[key] = std::move(value);
    // Called after the store, so an override can read the new value. It is called even when the
    // value is the same as before.
    OnKeyChanged(key);
}

void MemoryStore::DeleteKey(const std::string& key) {
    // Deleting a missing key reports nothing, whereas DeleteAll reports once even when the map was
    // empty.
    if (entries_.erase(key) > 0) OnKeyChanged(key);
}

void MemoryStore::DeleteAll() {
    entries_.clear();
    OnAllDeleted();
}

std::vector<std::string> MemoryStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& [key, value] : entries_) keys.push_back(key);
    return keys;
}

// Keys come out in sorted order. A real is written as a float only if going to float and back
// gives the same double: 0.5 does, the double 0.1 doesn't.
std::string MemoryStore::DumpJson(const Entries& entries) {
    JsonWriter writer;
    writer.BeginObject();
    for (const auto& [key, value] : entries) {
        writer.Key(key);
        if (const std::int64_t* number = std::get_if<std::int64_t>(&value)) {
            writer.Int(*number);
        } else if (const double* real = std::get_if<double>(&value)) {
            // the float it was stored from, in its short form
            if (FitsFloat(*real) && static_cast<double>(static_cast<float>(*real)) == *real)
                writer.Float(static_cast<float>(*real));
            else
                writer.Double(*real);
        } else {
            writer.String(std::get<std::string>(value));
        }
    }
    writer.EndObject();
    return writer.TakeText();
}

}  // namespace engine
