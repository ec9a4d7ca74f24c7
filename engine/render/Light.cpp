#include "engine/render/Light.h"

#include "engine/core/Engine.h"

namespace engine {

Light* Light::main() {
    const std::vector<Light*> lights = FindObjectsOfType<Light>();
    for (auto it = lights.rbegin(); it != lights.rend(); ++it)
        if ((*it)->enabled()) return *it;
    return nullptr;
}

}  // namespace engine
