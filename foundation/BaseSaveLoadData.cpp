#include "foundation/BaseSaveLoadData.h"

void BaseSaveLoadData::Load() {
    const std::string json = engine::Prefs().GetString(DataKey_, "");
    if (json.empty())
        LoadInternal();
    else
        LoadFromJson(json);
}

void BaseSaveLoadData::Save() { engine::Prefs().SetString(DataKey_, ToJsonText()); }

void BaseSaveLoadData::KeepUnreadableText(const std::string& json, const std::string& error) const {
    engine::Prefs().SetString(DataKey_ + ".corrupt", json);
    engine::Log::Error("<color=red>" + DataKey_ + " could not be read (" + error + "); it starts from its first-run values and the old text is kept under " +
                       DataKey_ + ".corrupt</color>");
}
