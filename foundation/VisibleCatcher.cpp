/*
 * LateUpdate compares the renderers' combined visibility with the last known state and raises an
 * event on a change, once the timer started in Awake has set armed_.
 */
#include "foundation/VisibleCatcher.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Visibility.h"
#include "foundation/CoroutineTemplate.h"

void VisibleCatcher::Awake() {
    CoroutineTemplate::WaitAndDoCoroutine(this, startWorkTimeout, [this] { armed_ = true; });
}

void VisibleCatcher::LateUpdate() {
    // Looked up anew on each call, so renderers added later count too.
    const std::vector<engine::MeshRenderer*> renderers = includeChildren
                                                             ? gameObject()->GetComponentsInChildren<engine::MeshRenderer>()
                                                             : gameObject()->GetComponents<engine::MeshRenderer>();
    bool visible = false;
    for (const engine::MeshRenderer* renderer : renderers) {
        if (engine::IsVisibleToAnyCamera(*renderer)) {
            visible = true;
            break;
        }
    }
    if (visible == visible_) return;
    // Stored even while unarmed, so an object already in view when armed_ turns true raises
    // nothing until it leaves.
    visible_ = visible;
    // changes before it is armed pass unannounced
    if (!armed_) return;
    if (visible)
        OnVisible.Invoke();
    else
        OnInvisible.Invoke();
}
