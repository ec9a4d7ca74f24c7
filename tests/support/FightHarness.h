#pragma once
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "battle/BattleCharacterController.h"
#include "battle/Damagable.h"
#include "characters/BattleCharacterData.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/MemoryStore.h"
#include "foundation/DataHolder.h"
#include "foundation/GameC.h"
#include "foundation/SaveLoadSystem.h"
#include "progression/LocationController.h"
#include "scenes/BattleUnitPrefab.h"
#include "tests/support/PaintEachFrame.h"

namespace testsupport {

// Three units against three on the battle level's baked environment, set up from catalogue
// records and started by hand, the way the battle controller does it. Header-only, so the
// benchmarks use it too.
class FightHarness {
public:
    using Army = std::vector<engine::Ref<BattleCharacterController>>;
    Army player, enemy;
    std::vector<std::string> blows;  // "frame unit hp", one line per change of hit points

    // Boots a headless game of its own with the seed and opens the battle level.
    bool Boot(std::uint32_t seed, const std::string& saveDir) {
        GameOptions options;
        options.headless = true;
        options.seed = seed;
        options.saveDir = saveDir;
        owned_ = std::make_unique<GameSession>(options, std::make_unique<engine::MemoryStore>());
        if (!owned_->Start().empty()) return false;
        testsupport::PaintEachFrame::Into(owned_->engine());
        return OpenBattle(*owned_);
    }
    // In a running game (its own, or a window's): waits for the merge level, opens the battle level
    // and waits for its floor to be baked.
    bool OpenBattle(GameSession& game) {
        session = &game;
        if (!StepUntil([this] { return InMergeLevel(); })) return false;
        SLS::Data().FTUEData.isMainTutorialEnd.SetValue(true);  // an ordinary battle, not the tutorial's
        GameC::Instance()->LoadLevel(LevelsController::LevelKeyData::BattleLevel);
        return StepUntil([] { return LocationController::Instance() && LocationController::Instance()->IsBaked(); });
    }

    // Spawns both armies facing each other: body, weapon and texture item kinds per unit.
    void Spawn(const std::vector<std::array<int, 3>>& playerKinds, const std::vector<std::array<int, 3>>& enemyKinds) {
        for (std::size_t i = 0; i < playerKinds.size(); ++i) player.push_back(SpawnUnit(playerKinds[i], true, i));
        for (std::size_t i = 0; i < enemyKinds.size(); ++i) enemy.push_back(SpawnUnit(enemyKinds[i], false, i));
    }
    void StartAll() {
        for (const Army* army : {&player, &enemy})
            for (const auto& unit : *army) unit->StartBattle();
    }
    // One frame; the blows of the frame join the log.
    void Step() {
        session->Step();
        ++frame;
        for (std::size_t i = 0; i < units.size(); ++i) {
            const float hp = units[i] && units[i]->damagable ? units[i]->damagable->hp : lastHp[i];
            if (hp != lastHp[i]) blows.push_back(std::to_string(frame) + " " + std::to_string(i) + " " + std::to_string(hp));
            lastHp[i] = hp;
        }
    }
    // A Common battle record of three catalogue item kinds (body, weapon, texture); the added
    // cooldown shortens or lengthens its ultimate's charge.
    static std::shared_ptr<BattleCharacterData> Record(const std::array<int, 3>& kinds, float addedUltimateCooldown = 0.0f) {
        const InventoryItemsData& items = DataHolder::Instance()->itemsData;
        const auto item = [&](int kind) { return items.GetItemByType(static_cast<ItemType>(kind)); };
        MergeCharacterData character;
        AddStatsData added;
        added.ultimateCooldown = addedUltimateCooldown;
        character.Init("", item(kinds[0]), item(kinds[1]), item(kinds[2]), RarityData::RarityColorValue{}, {}, added);
        auto record = std::make_shared<BattleCharacterData>();
        record->Init(character);
        return record;
    }
    static int Living(const Army& army) {
        int count = 0;
        for (const auto& unit : army) count += unit && !unit->isDeath ? 1 : 0;
        return count;
    }
    bool Over() const { return Living(player) == 0 || Living(enemy) == 0; }
    // Steps until one army is gone, then stops the survivors as the battle's end does.
    bool FightToTheEnd(double maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60) && !Over(); ++i) Step();
        if (!Over()) return false;
        for (const Army* army : {&player, &enemy})
            for (const auto& unit : *army)
                if (unit && !unit->isDeath) unit->StopBattle();
        return true;
    }
    bool AllPositionsFinite() const {
        for (const auto& unit : units) {
            if (!unit) continue;
            const glm::vec3 p = unit->transform()->position();
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
        }
        return true;
    }

    GameSession* session = nullptr;
    std::vector<engine::Ref<BattleCharacterController>> units;  // every unit, in spawn order

private:
    bool InMergeLevel() {
        engine::Scene* active = session->engine().scenes().GetActiveScene();
        return GameC::Instance() && !GameC::Instance()->levelChangeUnderWay() && SLS::Ready() && active &&
               active->name() == "Merge";
    }
    template <class F>
    bool StepUntil(F condition, int maxFrames = 60 * 30) {
        for (int i = 0; i < maxFrames && !condition(); ++i) session->Step();
        return condition();
    }
    engine::Ref<BattleCharacterController> SpawnUnit(const std::array<int, 3>& kinds, bool isPlayer, std::size_t slot) {
        std::shared_ptr<BattleCharacterData> record = Record(kinds);
        const float side = isPlayer ? -1.0f : 1.0f;
        const glm::vec3 at(-2.5f + 2.5f * static_cast<float>(slot), 0.0f, side * (record->isRange ? 7.0f : 4.5f));
        engine::GameObject* go = engine::Instantiate(BuildBattleUnit, at, glm::quat(1, 0, 0, 0));
        auto* unit = go->GetComponent<BattleCharacterController>();
        unit->SetData(record, isPlayer);
        units.emplace_back(unit);
        lastHp.push_back(unit->damagable->hp);
        return unit;
    }
    std::unique_ptr<GameSession> owned_;
    int frame = 0;
    std::vector<float> lastHp;
};

}  // namespace testsupport
