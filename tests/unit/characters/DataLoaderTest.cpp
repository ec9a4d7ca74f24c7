/*
 * Loads the real game data and checks both that it is complete and that damaged copies are refused
 * with a useful message. LoadAssets returns an empty string on success and otherwise an error
 * text, which the tests search for the file and field at fault. Tests that break data work in a
 * temporary copy, so the game's own folder is only read. A separate engine fixture covers what
 * happens when two DataHolder objects exist at once.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "foundation/DataHolder.h"
#include "foundation/DataHolderAssets.h"
#include "platform/DataFolder.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

std::string DataDir() { return platform::DefaultDataDir(); }

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

// Changes the first occurrence only. If the text is absent, the assertion records a failure and
// returns from this helper alone with the file unchanged; the calling test goes on. ASSERT_NE also
// requires the void return type.
void Replace(const fs::path& path, const std::string& from, const std::string& to) {
    std::string text = ReadFile(path);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    WriteFile(path, text);
}

// a copy of the game's data folder that a test may break
class DataLoader : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        // The test name is part of the path, so differently named tests of this fixture do not
        // share a folder.
        dir = fs::temp_directory_path() /
              ("bb-data-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut short may have left its copy behind, and copying onto existing files
        // would be an error with these options.
        fs::remove_all(dir);
        fs::copy(DataDir(), dir, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Uses a new asset object for each load, so nothing from an earlier load can hide an error.
    std::string Load() {
        DataHolderAssets assets;
        return assets.LoadAssets(dir.string());
    }
};

TEST_F(DataLoader, GameDataLoadsAndKeepsItsPromises) {
    DataHolderAssets assets;
    ASSERT_EQ(assets.LoadAssets(DataDir()), "");
    // Kinds are numbered from 1 up to and including ItemTypeCount, and each needs a catalogue
    // entry.
    for (int kind = 1; kind <= ItemTypeCount; ++kind)
        EXPECT_NE(assets.itemsData.GetItemByType(static_cast<ItemType>(kind)), nullptr) << kind;
    EXPECT_EQ(assets.leagueValuesData.leagueSettings.size(), 16u);
    int startCount = 0;
    // Adds up the counts, not the rows: a single row with count 3 would be enough.
    for (const auto& entry : assets.playerStartItems.items) startCount += entry.count;
    EXPECT_GE(startCount, 3) << "a new player must be able to fill the barrel at once";
    // one unlock for each league above the first
    for (const auto& row : assets.leagueValuesData.leagueSettings) {
        if (row.league == LeagueValuesData::LeagueEnum::Bronze1) continue;
        int unlocks = 0;
        for (const auto& drop : assets.rewardDropTable.dropTable) unlocks += drop.openInLeague == row.league ? 1 : 0;
        EXPECT_EQ(unlocks, 1) << static_cast<int>(row.league);
    }
}

TEST_F(DataLoader, BrokenFileNamesFileAndField) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> breakIt;
        const char* expected;
    };
    // Each case makes one change and expects the path to the bad value, with rows counted from
    // zero. Changing league 43 to 42, for example, must be reported as leagueSettings[14].league.
    // The nicknames case leaves only line ends, which hold no name.
    const std::vector<Case> cases = {
        {"missing file", [](const fs::path& d) { fs::remove(d / "items.json"); }, "items.json"},
        {"malformed json", [](const fs::path& d) { WriteFile(d / "rarity.json", "{\"raritySettings\": [}"); },
         "rarity.json"},
        {"rarities out of order",
         [](const fs::path& d) { Replace(d / "rarity.json", "\"rarity\": 1", "\"rarity\": 2"); },
         "rarity.json: raritySettings[1].rarity"},
        {"five rarities",
         [](const fs::path& d) {
             // The values 0 to 4 are in the right order, so the only thing wrong with the list is
             // its length: a sixth rarity is needed.
             WriteFile(d / "rarity.json", "{\"raritySettings\":[{\"rarity\":0},{\"rarity\":1},{\"rarity\":2},"
                                          "{\"rarity\":3},{\"rarity\":4}]}");
         },
         "rarity.json: raritySettings"},
        {"drop table without a kind",
         [](const fs::path& d) { WriteFile(d / "reward_drop_table.json", "{\"dropTable\":[{\"dropItem\":1}]}"); },
         "reward_drop_table.json: dropTable: no row for Zebra"},
        {"start kind not in the catalogue",
         [](const fs::path& d) {
             // The edit is in items.json, but the error must name start_items.json: once the kind
             // is gone from the catalogue, the start row that asks for it no longer resolves.
             Replace(d / "items.json", "\"type\": 1,", "\"type\": 2,");
         },
         "start_items.json: items[0].type"},
        {"unknown league", [](const fs::path& d) { Replace(d / "leagues.json", "\"league\": 43", "\"league\": 42"); },
         "leagues.json: leagueSettings[14].league"},
        {"nicknames empty", [](const fs::path& d) { WriteFile(d / "nicknames.txt", "\r\n\n"); }, "nicknames.txt"},
        {"boost ranges missing", [](const fs::path& d) { fs::remove(d / "passive_add_data_generation.json"); },
         "passive_add_data_generation.json"},
        {"boost range for a reward kind",
         [](const fs::path& d) {
             Replace(d / "passive_add_data_generation.json", "\"passiveType\": 0", "\"passiveType\": 6");
         },
         "passive_add_data_generation.json: passiveAddDataRangeValues[0].passiveType"},
        {"element icon nobody draws",
         [](const fs::path& d) { Replace(d / "elements.json", "\"sprite\": \"scissors\"", "\"sprite\": \"shears\""); },
         "elements.json: elementImages[1].sprite: no icon named 'shears'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts again from an intact copy; otherwise the damage of earlier cases would add up and
        // the first broken file could hide the one under test.
        fs::remove_all(dir);
        fs::copy(DataDir(), dir, fs::copy_options::recursive);
        c.breakIt(dir);
        const std::string error = Load();
        // Looks for a part of the message, so further detail around it is allowed. A broken folder
        // that loads without error gives an empty string and fails here too.
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

class DataHolderObject : public testsupport::EngineTest {};

TEST_F(DataHolderObject, ASecondHolderRemovesItsObjectAndTheFirstStays) {
    engine::GameObject* first = engine::GameObject::Create("DataHolder");
    DataHolder* holder = first->AddComponent<DataHolder>();
    ASSERT_EQ(holder->LoadAssets(DataDir()), "");
    engine::GameObject* second = engine::GameObject::Create("DataHolder copy");
    second->AddComponent<DataHolder>();
    // A weak check on the object: the reference turns false once the object is destroyed, while
    // the raw pointer would dangle.
    const engine::Ref<engine::GameObject> secondRef(second);
    // The removal is checked after one frame has run, not straight after AddComponent.
    Frames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(DataHolder::Instance(), holder);
    // The data loaded into the first holder must survive the arrival and removal of the second.
    EXPECT_FALSE(DataHolder::Instance()->itemsData.items.empty());
}

}  // namespace
