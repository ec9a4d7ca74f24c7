#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/store/StoreInterface.h"

namespace engine {

// Settings held in memory; Save() keeps nothing. Serves tests, and SqliteStore as its cache.
class MemoryStore : public Store {
public:
    using StoredEntry = std::variant<std::int64_t, double, std::string>;
    using Entries = std::map<std::string, StoredEntry>;

    bool HasKey(const std::string& key) const override;
    ValueKind KindOf(const std::string& key) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetString(const std::string& key, const std::string& value) override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    void SetInt(const std::string& key, int value) override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
    void SetFloat(const std::string& key, float value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override {}
    std::vector<std::string> Keys() const override;
    std::string DumpJson() const override { return DumpJson(entries_); }

    // The entries as one JSON object (integers and reals as numbers, texts as strings).
    static std::string DumpJson(const Entries& entries);

protected:
    // hooks for a persistent store: a key was set or deleted, or everything was deleted
    virtual void OnKeyChanged(const std::string& /*key*/) {}
    virtual void OnAllDeleted() {}

    // fills the cache without reporting changes (loading from disk)
    void Load(Entries entries) { entries_ = std::move(entries); }
    const StoredEntry* Find(const std::string& key) const;

private:
    void Set(const std::string& key, StoredEntry value);

    Entries entries_;
};

}  // namespace engine
