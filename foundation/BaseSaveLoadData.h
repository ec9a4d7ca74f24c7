#pragma once
#include <string>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/store/Store.h"
#include "foundation/ISaveLoad.h"

// A save record stored as one JSON text under its class name.
class BaseSaveLoadData : public ISaveLoad {
public:
    explicit BaseSaveLoadData(std::string dataKey) : DataKey_(std::move(dataKey)) {}

    const std::string& DataKey() const { return DataKey_; }

    // Empty stored text starts from the first-run values; otherwise the text is read.
    void Load() override;
    // Writes the record's JSON text; never flushes the store.
    void Save() override;
    // first-run values
    virtual void LoadInternal() {}
    virtual void LoadFromJson(const std::string& /*json*/) {}

    // The record's JSON text.
    virtual std::string ToJsonText() const = 0;

    // Parses the stored text into a new record of type T.
    template <class T>
    engine::JsonResult<T> GetData() const {
        return engine::FromJson<T>(StoredText(DataKey_));
    }

    // How many unreadable texts of one record are kept: "<key>.corrupt" holds the newest,
    // "<key>.corrupt.2" and "<key>.corrupt.3" the ones before.
    static constexpr int kKeptUnreadableCopies = 3;
    // The record's stored text, "" when there is none. A number stored in its place is kept
    // aside like an unreadable text and reads as "".
    static std::string StoredText(const std::string& key);
    // Keeps an unreadable text aside so nothing is lost, and says so in the log; the same text
    // twice in a row is kept once.
    static void KeepUnreadableText(const std::string& key, const std::string& text, const std::string& error);

protected:
    void KeepUnreadableText(const std::string& json, const std::string& error) const { KeepUnreadableText(DataKey_, json, error); }

private:
    std::string DataKey_;
};

// Gives a record with FIELDS its reading and writing: a member missing from the stored text
// keeps its first-run value.
template <class Derived>
class SaveRecord : public BaseSaveLoadData {
public:
    using BaseSaveLoadData::BaseSaveLoadData;

    void LoadInternal() override { Self() = Derived{}; }

    void LoadFromJson(const std::string& json) override {
        engine::JsonResult<Derived> parsed = engine::FromJson<Derived>(json);
        if (!parsed.ok()) {
            KeepUnreadableText(json, parsed.error);
            LoadInternal();
            return;
        }
        Self() = parsed.value;
    }

    std::string ToJsonText() const override { return engine::ToJson(static_cast<const Derived&>(*this)); }

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
};
