/*
 * Finds the main camera once in Start, then passes it to the overridable Face in FixedUpdate.
 */
#include "foundation/LookToCamera.h"

#include "engine/core/Transform.h"

void LookToCamera::Start() { _camera = engine::Camera::main(); }

void LookToCamera::FixedUpdate() {
    if (_camera) Face(*_camera);
}

void LookToCamera::Face(const engine::Camera& camera) { transform()->LookAt(camera.transform()->position()); }
