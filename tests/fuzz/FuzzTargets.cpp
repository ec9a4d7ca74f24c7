#include "fuzz/FuzzTargets.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "arena/PassiveController.h"
#include "characters/model/ModelRecipe.h"
#include "edition/HongbaoData.h"
#include "engine/input/InputScript.h"
#include "engine/store/MemoryStore.h"
#include "engine/text/Format.h"
#include "foundation/DataHolderAssets.h"
#include "foundation/SaveLoadData.h"
#include "platform/DataFolder.h"
#include "platform/PlatformSettings.h"

namespace fuzz {

namespace {

namespace fs = std::filesystem;

// Scratch files live in memory where the system offers it: the loop writes one per input.
fs::path ScratchRoot() {
    const fs::path root = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    return root / ("bb-fuzz-" + std::to_string(::getpid()));
}

// A private copy of the data folder for one changed file, so no other file is ever touched.
const fs::path& DataCopyFor(const std::string& file) {
    static std::map<std::string, fs::path> copies;
    auto [at, made] = copies.try_emplace(file);
    if (made) {
        at->second = ScratchRoot() / std::to_string(copies.size());
        fs::create_directories(at->second);
        fs::copy(DataDir(), at->second, fs::copy_options::recursive);
        fs::create_directories((at->second / file).parent_path());
    }
    return at->second;
}

// Writes the input as the data file, then reads the folder.
template <class F>
void WithDataFile(const std::string& file, std::string_view input, F&& read) {
    const fs::path& dir = DataCopyFor(file);
    std::ofstream(dir / file, std::ios::binary | std::ios::trunc).write(input.data(), static_cast<std::streamsize>(input.size()));
    read(dir.string());
}

// Every save record reads the input as its stored text, as a broken settings file would give it.
void Records(std::string_view input) {
    engine::MemoryStore store;
    engine::SetPrefs(&store);
    const std::string text(input);
    for (const char* key : {"GameData", "SettingsData", "CharactersData", "InventoryData", "FTUEData", "ValuesData",
                            "LeagueData", "PassiveBufsData", "TimeData", HongbaoStarter::HongbaoData::SAVE_KEY})
        store.SetString(key, text);
    SaveLoadData records;
    records.Load();
    HongbaoStarter::HongbaoData::Load();
    engine::SetPrefs(nullptr);
}

// One balance file of the data folder, read with all the others.
void Balance(const std::string& file, std::string_view input) {
    WithDataFile(file, input, [](const std::string& dir) {
        DataHolderAssets assets;
        assets.LoadAssets(dir);
    });
}

void PassiveTrack(std::string_view input) {
    WithDataFile("passive_track.json", input, [](const std::string& dir) {
        std::string error;
        Passive::PassiveController::LoadTemplate(dir + "/passive_track.json", error);
    });
}

void ModelRecipes(std::string_view input) { model::ModelRecipes::Parse(std::string(input)); }

// The save folder's platform.json over the shipped one.
void Settings(std::string_view input) {
    WithDataFile("save/platform.json", input, [](const std::string& dir) { platform::LoadPlatformSettings(DataDir(), dir + "/save"); });
}

void Script(std::string_view input) { engine::ParseInputScript(std::string(input)); }

void Formats(std::string_view input) { engine::Format(input, 7, -2.5f, 1e300, "文字"); }

}  // namespace

void RemoveScratchFiles() {
    std::error_code ignored;
    fs::remove_all(ScratchRoot(), ignored);
}

std::string DataDir() { return platform::DefaultDataDir(); }

const std::vector<Target>& Targets() {
    static const std::vector<Target> targets = [] {
        std::vector<Target> all = {
            {"records", {}, Records},
            {"passive-track", {"passive_track.json"}, PassiveTrack},
            {"model-recipes", {"models/kinds.json"}, ModelRecipes},
            {"settings", {"platform.json"}, Settings},
            {"scripts", {}, Script},
            {"formats", {}, Formats},
        };
        for (const char* file : {"items.json", "elements.json", "start_items.json", "rarity.json", "rarity_weights.json",
                                 "leagues.json", "reward_drop_table.json", "passive_add_data_generation.json", "nicknames.txt"})
            all.push_back({file, {file}, [file](std::string_view input) { Balance(file, input); }});
        return all;
    }();
    return targets;
}

}  // namespace fuzz
