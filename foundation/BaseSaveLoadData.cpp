/*
 * Moves a record between its JSON text and the preference store. Load fetches the text through
 * StoredText, then either fills in first-run values or hands the text to the derived class; text
 * that cannot be used is set aside under numbered copy keys before a later Save can overwrite it.
 */
#include "foundation/BaseSaveLoadData.h"

#include "engine/text/Format.h"

namespace {

std::string CopyKey(const std::string& key, int copy) {
    return copy == 1 ? key + ".corrupt" : key + ".corrupt." + std::to_string(copy);
}

}  // namespace

void BaseSaveLoadData::Load() {
    const std::string json = StoredText(DataKey_);
    if (json.empty())
        LoadInternal();
    else
        LoadFromJson(json);
}

void BaseSaveLoadData::Save() { engine::Prefs().SetString(DataKey_, ToJsonText()); }

std::string BaseSaveLoadData::StoredText(const std::string& key) {
    engine::Store& store = engine::Prefs();
    switch (store.KindOf(key)) {
        case engine::Store::ValueKind::Text: return store.GetString(key, "");
        case engine::Store::ValueKind::Integer:
            // The empty return makes Load take the first-run path, so the number is copied aside
            // first.
            KeepUnreadableText(key, std::to_string(store.GetInt(key)), "a number is stored where its text belongs");
            return "";
        case engine::Store::ValueKind::Real:
            KeepUnreadableText(key, engine::Format("{0}", store.GetFloat(key)), "a number is stored where its text belongs");
            return "";
        case engine::Store::ValueKind::None: break;
    }
    return "";
}

void BaseSaveLoadData::KeepUnreadableText(const std::string& key, const std::string& text, const std::string& error) {
    engine::Store& store = engine::Prefs();
    // Only the newest copy is compared, so a text equal to an older copy is stored again.
    const bool keptAlready = store.KindOf(CopyKey(key, 1)) == engine::Store::ValueKind::Text && store.GetString(CopyKey(key, 1)) == text;
    if (!keptAlready) {
        // Runs from the oldest slot down: copy 2 moves to 3, then 1 to 2, which frees 1 for the
        // new text. The other direction would overwrite copy 2 before it was moved.
        for (int copy = kKeptUnreadableCopies; copy > 1; --copy)
            if (store.HasKey(CopyKey(key, copy - 1))) store.SetString(CopyKey(key, copy), store.GetString(CopyKey(key, copy - 1)));
        store.SetString(CopyKey(key, 1), text);
    }
    engine::Log::Error("<color=red>" + key + " could not be read (" + engine::PrintableExcerpt(error, 200) +
                       "); it starts from its first-run values and the old text is kept under " + CopyKey(key, 1) + "</color>");
}
