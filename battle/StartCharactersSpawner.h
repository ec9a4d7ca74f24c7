#pragma once
#include <memory>
#include <vector>

#include "battle/BattleCharacterController.h"
#include "engine/core/Engine.h"

// Puts both armies on their spawn points: close fighters and ranged ones on their own points, each
// unit growing in. It uses up the points, so it serves one battle per level load.
class StartCharactersSpawner : public engine::Component {
public:
    using Records = std::vector<std::shared_ptr<BattleCharacterData>>;
    using Army = std::vector<engine::Ref<BattleCharacterController>>;

    engine::Prefab characterPrefab;  // the unit template
    std::vector<engine::Ref<engine::Transform>> playerCloseSpawnPoint, playerRangeSpawnPoint;
    std::vector<engine::Ref<engine::Transform>> enemyCloseSpawnPoint, enemyRangeSpawnPoint;
    float scaleTime = 0.3f;

    // The units, in the order of the records.
    Army SpawnPlayerArmy(const Records& playerArmy);
    Army SpawnEnemyArmy(const Records& enemyArmy);

private:
    Army Spawn(const Records& records, bool isPlayerArmy, std::vector<engine::Ref<engine::Transform>>& close,
               std::vector<engine::Ref<engine::Transform>>& range);
};
