/*
 * Setup reads the unit's position once, aims one unit above it and moves there at constant speed
 * in moveTime; on arrival the callback spawns the impact effect, if set, and destroys the bullet.
 */
#include "battle/Bullet.h"

#include "battle/BattleCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

void Bullet::Setup(BattleCharacterController* unit) {
    if (!unit) return;
    target = unit->transform();
    engine::Ref<Bullet> self(this);
    engine::DOMove(transform(), unit->transform()->position() + glm::vec3(0.0f, 1.0f, 0.0f), moveTime)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (!self) return;
            if (self->endParticleSystem)
                engine::Instantiate(self->endParticleSystem, self->transform()->position(), glm::quat(1, 0, 0, 0));
            engine::Destroy(self->gameObject());
        });
}
