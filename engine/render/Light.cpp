#include "engine/render/Light.h"

#include "engine/core/Engine.h"

namespace engine {

Light* Light::main() {
    for (Light* light : FindObjectsOfType<Light>())
        if (light->enabled()) return light;
    return nullptr;
}

}  // namespace engine
