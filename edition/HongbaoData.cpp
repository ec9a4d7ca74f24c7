/*
 * Keeps the record as JSON in the stored settings, with one shared copy in memory built on first
 * use.
 */
#include "edition/HongbaoData.h"

#include <memory>

#include "engine/json/Json.h"
#include "engine/store/Store.h"
#include "foundation/BaseSaveLoadData.h"

namespace HongbaoStarter {

namespace {
std::unique_ptr<HongbaoData> shared;
}

HongbaoData& HongbaoData::inst() {
    if (!shared) shared = std::make_unique<HongbaoData>(Load());
    return *shared;
}

HongbaoData HongbaoData::Load() {
    const std::string json = BaseSaveLoadData::StoredText(SAVE_KEY);
    if (json.empty()) return HongbaoData{};
    auto parsed = engine::FromJson<HongbaoData>(json);
    if (parsed.ok()) return parsed.value;
    // the balance is never thrown away: the unreadable text is kept beside it
    BaseSaveLoadData::KeepUnreadableText(SAVE_KEY, json, parsed.error);
    return HongbaoData{};
}

// Changes to the record stay in memory until this is called.
void HongbaoData::Save() const {
    engine::Prefs().SetString(SAVE_KEY, engine::ToJson(*this));
    engine::Prefs().Save();
}

// Drops the shared copy without saving it; references taken earlier from inst() must not be used
// afterwards.
void HongbaoData::ResetShared() { shared.reset(); }

}  // namespace HongbaoStarter
