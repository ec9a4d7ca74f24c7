#include "engine/store/MemoryStore.h"

#include "engine/json/JsonWriter.h"

namespace engine {
namespace {

template <class T>
T Get(const MemoryStore::StoredEntry* entry, const T& defaultValue) {
    if (entry == nullptr) return defaultValue;
    const T* value = std::get_if<T>(entry);
    return value != nullptr ? *value : defaultValue;
}

}  // namespace

const MemoryStore::StoredEntry* MemoryStore::Find(const std::string& key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

bool MemoryStore::HasKey(const std::string& key) const { return Find(key) != nullptr; }

std::string MemoryStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Get(Find(key), defaultValue);
}

int MemoryStore::GetInt(const std::string& key, int defaultValue) const { return Get(Find(key), defaultValue); }

float MemoryStore::GetFloat(const std::string& key, float defaultValue) const { return Get(Find(key), defaultValue); }

void MemoryStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }
void MemoryStore::SetInt(const std::string& key, int value) { Set(key, value); }
void MemoryStore::SetFloat(const std::string& key, float value) { Set(key, value); }

void MemoryStore::Set(const std::string& key, StoredEntry value) {
    entries_[key] = std::move(value);
    OnKeyChanged(key);
}

void MemoryStore::DeleteKey(const std::string& key) {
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

std::string MemoryStore::DumpJson() const {
    JsonWriter writer;
    writer.BeginObject();
    for (const auto& [key, value] : entries_) {
        writer.Key(key);
        if (const int* number = std::get_if<int>(&value)) {
            writer.Int(*number);
        } else if (const float* real = std::get_if<float>(&value)) {
            writer.Float(*real);
        } else {
            writer.String(std::get<std::string>(value));
        }
    }
    writer.EndObject();
    return writer.TakeText();
}

}  // namespace engine
