#include "edition/HongbaoData.h"

#include <memory>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/store/Store.h"

namespace HongbaoStarter {

namespace {
std::unique_ptr<HongbaoData> shared;
}

HongbaoData& HongbaoData::inst() {
    if (!shared) shared = std::make_unique<HongbaoData>(Load());
    return *shared;
}

HongbaoData HongbaoData::Load() {
    const std::string key = SAVE_KEY;
    const std::string json = engine::Prefs().GetString(key, "");
    if (json.empty()) return HongbaoData{};
    auto parsed = engine::FromJson<HongbaoData>(json);
    if (parsed.ok()) return parsed.value;
    // the balance is never thrown away: the unreadable text is kept beside it
    engine::Prefs().SetString(key + ".corrupt", json);
    engine::Log::Error(key + " could not be read (" + parsed.error +
                       "); it starts from its first-run values and the old text is kept under " + key + ".corrupt");
    return HongbaoData{};
}

void HongbaoData::Save() const {
    engine::Prefs().SetString(SAVE_KEY, engine::ToJson(*this));
    engine::Prefs().Save();
}

void HongbaoData::ResetShared() { shared.reset(); }

}  // namespace HongbaoStarter
