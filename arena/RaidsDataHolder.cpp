/*
 * Stores its own copy of the picked opponent before asking for the arena battle level, so the pick
 * is kept even when no game controller exists.
 */
#include "arena/RaidsDataHolder.h"

#include "engine/log/Log.h"
#include "foundation/GameC.h"

void RaidsDataHolder::SelectRaidData(const Raids::RaidData& raidData) {
    raidCellData = std::make_shared<Raids::RaidCellData>(Raids::RaidCellData{raidData});
    GameC* game = GameC::Instance();
    if (!game) {
        engine::Log::Error("arena opponent picked without a game controller: the arena battle cannot load");
        return;
    }
    game->LoadLevel(LevelsController::LevelKeyData::ArenaBattleLevel);
}
