/*
 * Start hands each configured entry to the PoolManager, or does nothing without one.
 */
#include "foundation/PoolGenerator.h"

void PoolGenerator::Start() {
    PoolManager* manager = PoolManager::Instance();
    if (!manager) return;
    for (const PoolData& pool : pools) manager->CreatePool(pool.prefab, pool.count);
}
