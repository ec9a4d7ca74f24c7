/*
 * Assigns the camera once, in Awake; a canvas in another render mode keeps the camera it has.
 */
#include "foundation/WorldCanvasCameraFinder.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

void WorldCanvasCameraFinder::Awake() {
    auto* canvas = gameObject()->GetComponent<engine::ui::Canvas>();
    if (canvas && canvas->renderMode == engine::ui::Canvas::RenderMode::WorldSpace)
        canvas->worldCamera = engine::FindObjectOfType<engine::Camera>();
}
