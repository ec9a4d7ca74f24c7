#pragma once
#include <vector>

#include "characters/BattleCharacterData.h"
#include "characters/ICharacterGeneratorRule.h"
#include "foundation/MonoSingleton.h"

// Builds enemy armies with the rule beside it: the enemy rule in battles, the arena rule in the arena.
class EnemyBattleArmyGenerator : public MonoSingleton<EnemyBattleArmyGenerator> {
public:
    ICharacterGeneratorRule* generatorRule = nullptr;  // the rule on the same object

    // count new battle records with their stats, in order.
    std::vector<BattleCharacterData> Generate(int count);

protected:
    void Awake() override;
};
