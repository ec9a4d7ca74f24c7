#pragma once
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A store that cannot be opened; the message names the path.
class StoreError : public std::runtime_error {
public:
    enum class Kind {
        Unusable,    // no folder, no permission, no space ...
        ReadOnly,    // it opens, but nothing could be saved
        Unreadable,  // the file is there but holds no settings (not a database, or damaged)
    };
    StoreError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// Stored settings: key -> integer, real or text. Writes become durable at Save().
// Reading a key as another type than it holds gives the default. Integers are kept at their full
// 64-bit width; GetInt gives the nearest int.
class Store {
public:
    enum class ValueKind { None, Integer, Real, Text };

    virtual ~Store() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual ValueKind KindOf(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    // A stored real that no float can hold reads as the default.
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Flush: every write since the last Save becomes durable at once. A failed flush keeps the
    // writes for the next one; saveError() tells why.
    virtual void Save() = 0;
    // Why the last Save failed; "" when it succeeded (or there was nothing to save).
    virtual const std::string& saveError() const;
    // Whether writes wait for a Save.
    virtual bool HasUnsavedChanges() const { return false; }
    // Every key, sorted.
    virtual std::vector<std::string> Keys() const = 0;
    // Every key and value as one JSON object: integers and reals as numbers, texts as strings.
    virtual std::string DumpJson() const = 0;

    // Adds to a counter, which stops at the int range's ends instead of wrapping; the new value.
    int AddToInt(const std::string& key, int amount);
};

// The store game code uses; a process-wide MemoryStore until one is installed.
Store& Prefs();
// Installs the store Prefs() returns (nullptr goes back to the process-wide MemoryStore).
void SetPrefs(Store* store);

}  // namespace engine
