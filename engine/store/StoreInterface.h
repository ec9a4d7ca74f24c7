#pragma once
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A store that cannot be opened (not a database, no permission, ...); the message names the path.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Stored settings: key -> integer, float or text. Writes become durable at Save().
// Reading a key as another type than it holds gives the default.
class Store {
public:
    virtual ~Store() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Flush: every write since the last Save becomes durable at once.
    virtual void Save() = 0;
    // Every key, sorted.
    virtual std::vector<std::string> Keys() const = 0;
    // Every key and value as one JSON object: integers and floats as numbers, texts as strings.
    virtual std::string DumpJson() const = 0;
};

// The store game code uses; a process-wide MemoryStore until one is installed.
Store& Prefs();
// Installs the store Prefs() returns (nullptr goes back to the process-wide MemoryStore).
void SetPrefs(Store* store);

}  // namespace engine
