#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class PoolTemplate;

// The unit template of the battle levels: the brain, mover, attack, hit points and ragdoll, the
// model's place and the hit-point bar over the head. An engine prefab (Prefab = this function).
engine::GameObject* BuildBattleUnit(engine::Transform* parent);
// The pooled "-N" pop-up every unit's bar uses (one template, so one pool).
const PoolTemplate& DamageTextTemplate();
// How many pop-ups a battle keeps ready.
inline constexpr int kDamageTextPoolSize = 24;
