#pragma once
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/log/Log.h"

struct InventoryItemData;
struct LeagueValuesData;

// The writes both remote loaders make onto tunables and balance assets. An empty text is no text:
// its target keeps every value. A text that does not read is logged and leaves its target whole.
namespace RemoteAssetWriter {

// Members named in the text replace the target's fields of the same name; the others stay.
template <class T>
bool Overwrite(std::string_view text, T& target, std::string_view what) {
    if (text.empty()) return false;
    const std::string error = engine::FromJsonOverwrite(text, target);
    if (error.empty()) return true;
    engine::Log::Error("remote " + std::string(what) + " skipped: " + error);
    return false;
}

// A fresh record from the text, absent members at the record's own defaults; false leaves out as it was.
template <class T>
bool ParseFresh(std::string_view text, T& out, std::string_view what) {
    if (text.empty()) return false;
    engine::JsonResult<T> parsed = engine::FromJson<T>(text);
    if (!parsed.ok()) {
        engine::Log::Error("remote " + std::string(what) + " skipped: " + parsed.error);
        return false;
    }
    out = std::move(parsed.value);
    return true;
}

// Parses the text as a fresh league table: its drop value and its rows, in order, replace the
// asset's; each row brings its league, threshold and colour, and its name parts when withNames.
// clearLog: an error line written when the rows are emptied ("" writes none).
bool CopyLeagues(std::string_view text, LeagueValuesData& asset, bool withNames, std::string_view clearLog);

// Parses the text as a fresh item and copies its seven stats into the item; nothing else changes.
bool CopyItemStats(std::string_view text, InventoryItemData& item, std::string_view what);

}  // namespace RemoteAssetWriter
