/*
 * Listens to the object's colliders while enabled and passes their contacts on through Relay as
 * one of four events. Each subscription keeps its collider and both tokens, so OnDisable can
 * remove exactly what OnEnable added.
 */
#include "merge/CollisionParticlePlayer.h"

#include "engine/core/GameObject.h"

void CollisionParticlePlayer::OnEnable() {
    engine::Ref<CollisionParticlePlayer> self(this);
    // Colliders are gathered at this moment; one added later is not heard until the next enable.
    for (engine::Collider* collider : gameObject()->GetComponents<engine::Collider>()) {
        Subscription s;
        s.collider = collider;
        s.enter = collider->OnContactEnter.Add([self](const engine::Contact& c) {
            if (self) self->Relay(c, true);
        });
        s.exit = collider->OnContactExit.Add([self](const engine::Contact& c) {
            if (self) self->Relay(c, false);
        });
        subscriptions_.push_back(s);
    }
}

void CollisionParticlePlayer::OnDisable() {
    for (const Subscription& s : subscriptions_) {
        // A collider that is already gone is skipped.
        if (engine::Collider* collider = s.collider.Get()) {
            collider->OnContactEnter.Remove(s.enter);
            collider->OnContactExit.Remove(s.exit);
        }
    }
    subscriptions_.clear();
}

bool CollisionParticlePlayer::ValidateCollision(const engine::Contact& contact) const {
    return targetObjectTag.empty() || contact.otherTag == targetObjectTag;
}

void CollisionParticlePlayer::Relay(const engine::Contact& contact, bool began) {
    engine::Collider* other = contact.other.Get();
    // A contact whose other collider no longer exists is dropped, including its end.
    if (!other || !ValidateCollision(contact)) return;
    engine::Transform* t = other->transform();
    if (contact.isTrigger)
        (began ? OnTriggerEnterEvent : OnTriggerExitEvent).Invoke(t);
    else
        (began ? OnCollisionEnterEvent : OnCollisionExitEvent).Invoke(t);
}
