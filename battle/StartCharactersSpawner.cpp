/*
 * Both armies go through Spawn, which works in two passes: the first gives each record a point
 * from the close or the ranged list, the second creates the units there. The lists are the
 * component's own, passed by reference, so a point once taken stays taken.
 */
#include "battle/StartCharactersSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"

StartCharactersSpawner::Army StartCharactersSpawner::SpawnPlayerArmy(const Records& playerArmy) {
    return Spawn(playerArmy, true, playerCloseSpawnPoint, playerRangeSpawnPoint);
}

StartCharactersSpawner::Army StartCharactersSpawner::SpawnEnemyArmy(const Records& enemyArmy) {
    return Spawn(enemyArmy, false, enemyCloseSpawnPoint, enemyRangeSpawnPoint);
}

StartCharactersSpawner::Army StartCharactersSpawner::Spawn(const Records& records, bool isPlayerArmy,
                                                           std::vector<engine::Ref<engine::Transform>>& close,
                                                           std::vector<engine::Ref<engine::Transform>>& range) {
    std::vector<engine::Ref<engine::Transform>> points;
    for (const auto& record : records) {
        auto& list = record->isRange ? range : close;
        // a scene with too few points is broken; the unit is left out rather than put nowhere
        if (list.empty()) {
            engine::Log::Error("StartCharactersSpawner: no spawn point left for a unit");
            // The empty entry keeps points in step with records, which the second pass pairs by
            // index. If the second of three records gets no point, the third still finds its own
            // at index 2.
            points.emplace_back();
            continue;
        }
        points.push_back(list.front());
        list.erase(list.begin());
    }
    Army army;
    for (std::size_t i = 0; i < records.size(); ++i) {
        engine::Transform* point = points[i].Get();
        // Skipped records leave no gap in the army, so an index in it need not match the index in
        // records.
        if (!point) continue;
        engine::GameObject* go = engine::Instantiate(characterPrefab, point->position(), glm::quat(1, 0, 0, 0), transform());
        auto* unit = go ? go->GetComponent<BattleCharacterController>() : nullptr;
        if (!unit) continue;
        go->transform()->SetParent(point, false);
        // Zero local position and no local rotation put the unit exactly on the point, facing as
        // the point does.
        go->transform()->SetLocalPosition(glm::vec3(0.0f));
        go->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
        go->transform()->SetLocalScale(glm::vec3(0.1f));
        engine::DOScale(go->transform(), 1.0f, scaleTime).SetEase(engine::Ease::OutBack);
        unit->SetData(records[i], isPlayerArmy);
        army.emplace_back(unit);
    }
    return army;
}
