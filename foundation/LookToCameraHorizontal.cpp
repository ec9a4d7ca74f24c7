/*
 * Overrides Face alone, copying the camera's rotation instead of aiming at its position.
 */
#include "foundation/LookToCameraHorizontal.h"

#include "engine/core/Transform.h"

void LookToCameraHorizontal::Face(const engine::Camera& camera) { transform()->SetRotation(camera.transform()->rotation()); }
