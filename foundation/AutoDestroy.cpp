#include "foundation/AutoDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"

void AutoDestroy::OnEnable() {
    // a timed call outside the object's own routines, which would end when it is disabled
    engine::Ref<engine::GameObject> self(gameObject());
    engine::Sequence::Create()
        .AppendInterval(sec)
        .AppendCallback([self] {
            if (self) engine::Destroy(self.Get());
        })
        .SetTarget(static_cast<const engine::Object*>(gameObject()));
}
