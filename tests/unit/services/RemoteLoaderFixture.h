#pragma once
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "foundation/DataHolder.h"
#include "services/RemoteConfigData.h"
#include "support/EngineFixture.h"
#include "unit/platform/TempFolder.h"

namespace testsupport {

// The persistent holders a loader writes into: the game's balance assets from the data folder and
// tunables moved off their code defaults, so that a loader's defaults show.
class RemoteLoaderTest : public EngineTest {
protected:
    RemoteConfigData* config = nullptr;
    DataHolder* assets = nullptr;

    void SetUp() override {
        ASSERT_EQ(RemoteConfigData::LoadEditorArenaValues(DataDir()), "");
        config = RemoteConfigData::Instance();
        assets = DataHolder::Instance();
        ASSERT_EQ(assets->LoadAssets(DataDir()), "");
        config->isEnableSnappingInInventory = false;
        config->showItemsOfferEveryBattle = 3;
        config->minMaxPlayerInLeague = {1, 2};
        engine::Log::ClearCaptured();
    }

    InventoryItemData& Item(std::size_t index) { return assets->itemsData.items.at(index); }

    static bool Logged(const std::string& line) {
        const auto lines = engine::Log::Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    static bool LoggedErrorContaining(const std::string& part) {
        for (const std::string& line : engine::Log::Lines()) {
            if (line.rfind("[Error]", 0) == 0 && line.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

}  // namespace testsupport
