/*
 * Builds an army by asking the rule found in Awake for one character after another and turning
 * each into a battle record.
 */
#include "characters/EnemyBattleArmyGenerator.h"

#include "engine/core/GameObject.h"

void EnemyBattleArmyGenerator::Awake() {
    MonoSingleton<EnemyBattleArmyGenerator>::Awake();
    // Generate relies on this link, so the rule must sit on the same object.
    generatorRule = gameObject()->GetComponent<ICharacterGeneratorRule>();
}

std::vector<BattleCharacterData> EnemyBattleArmyGenerator::Generate(int count) {
    std::vector<BattleCharacterData> army;
    for (int i = 0; i < count; ++i) {
        BattleCharacterData enemy;
        enemy.Init(generatorRule->GenerateCharacter());
        army.push_back(enemy);
    }
    return army;
}
