/*
 * Returns a pooled copy to its holder, at once or through a routine that waits first.
 */
#include "foundation/PoolObject.h"

#include "engine/core/GameObject.h"

// An override that leaves the flag set makes later Destroy(t) calls do nothing.
void PoolObject::OnObjectReuse() { destroyActivated = false; }

void PoolObject::Destroy() {
    gameObject()->SetActive(false);
    ReturnToPool();
}

void PoolObject::Destroy(float t) {
    if (destroyActivated) return;
    destroyActivated = true;
    StartRoutine(DestroyAfter(t));
}

void PoolObject::ReturnToPool() { transform()->SetParent(poolParent.Get(), true); }

engine::Routine PoolObject::DestroyAfter(float t) {
    co_await engine::WaitForSeconds(t);
    Destroy();
}
