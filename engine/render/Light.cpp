/*
 * Keeps enabled lights in the render world's list, from which main() picks the last, or null if
 * empty.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderWorld.h"

namespace engine {

void Light::OnEnable() { RenderWorld::Get().lights.Add(this); }

void Light::OnDisable() { RenderWorld::Get().lights.Remove(this); }

Light* Light::main() {
    const std::vector<Light*> lights = RenderWorld::Get().lights.Members();
    return lights.empty() ? nullptr : lights.back();
}

}  // namespace engine
