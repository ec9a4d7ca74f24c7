/*
 * Keeps a queue of ready copies per template, keyed by the template's identifier. CreatePool fills
 * a queue with inactive copies under a holder; ReuseInstance takes the front copy, moves it to the
 * back and activates it at the wanted pose. A copy stays in its queue while in use, so a request
 * can take back one that is still showing.
 */
#include "foundation/PoolManager.h"

#include "engine/log/Log.h"

namespace {
int g_nextTemplateId = 0;
}  // namespace

// Pre-increment makes the first identifier 1, which leaves 0 to default-made templates.
PoolTemplate::PoolTemplate(std::string name, engine::Prefab prefab)
    : instanceId_(++g_nextTemplateId), name_(std::move(name)), prefab_(std::move(prefab)) {}

PoolManager::ObjectInstance::ObjectInstance(engine::GameObject* objectInstance)
    : gameObject(objectInstance), transform(objectInstance->transform()) {
    objectInstance->SetActive(false);
    poolObjectComponent = objectInstance->GetComponent<PoolObject>();
    hasPoolObjectComponent = static_cast<bool>(poolObjectComponent);
}

void PoolManager::ObjectInstance::Reuse(const glm::vec3& position, const glm::quat& rotation) {
    transform->SetPosition(position);
    transform->SetRotation(rotation);
    if (hasPoolObjectComponent && poolObjectComponent) poolObjectComponent->OnObjectReuse();
    gameObject->SetActive(true);
}

void PoolManager::ObjectInstance::SetParent(engine::Transform* parent) {
    transform->SetParent(parent, false);
    if (hasPoolObjectComponent && poolObjectComponent) poolObjectComponent->SetPoolParent(parent);
}

void PoolManager::CreatePool(const PoolTemplate& prefab, int poolSize) {
    const int poolKey = prefab.GetInstanceID();
    // An empty template or a key already present changes nothing, so a second call does not
    // enlarge a pool.
    if (!prefab || poolDictionary.count(poolKey)) return;
    std::deque<ObjectInstance>& pool = poolDictionary[poolKey];
    engine::GameObject* holder = engine::GameObject::Create(prefab.name() + " pool", transform());
    for (int i = 0; i < poolSize; ++i) {
        engine::GameObject* copy = engine::Instantiate(prefab.prefab(), nullptr);
        // A builder that yields nothing is passed over, so the pool can end up with fewer than
        // poolSize copies.
        if (!copy) continue;
        ObjectInstance instance(copy);
        instance.SetParent(holder->transform());
        pool.push_back(instance);
    }
}

PoolObject* PoolManager::ReuseInstance(const PoolTemplate& prefab, const glm::vec3& position,
                                       const glm::quat& rotation) {
    const auto it = poolDictionary.find(prefab.GetInstanceID());
    if (it == poolDictionary.end() || it->second.empty()) return nullptr;
    std::deque<ObjectInstance>& pool = it->second;
    // Copied by value because pop_front destroys the front element. A queue A, B, C becomes B, C,
    // A.
    ObjectInstance instance = pool.front();
    pool.pop_front();
    pool.push_back(instance);
    // a copy destroyed with its scene cannot be handed out
    if (!instance.alive()) {
        engine::Log::Warning("Pooled copy of " + prefab.name() + " is gone");
        return nullptr;
    }
    instance.Reuse(position, rotation);
    return instance.GetPoolObject();
}
