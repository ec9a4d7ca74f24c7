#pragma once
#include "engine/core/ComponentRegistry.h"
#include "engine/core/System.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;

// What the cameras of the running engine can show: the enabled cameras, lights, mesh renderers
// and particle systems on active objects, each in creation order. Kept with or without a window,
// so a draw list can be built headless.
class RenderWorld : public System {
public:
    // the running engine's, added with the first of them
    static RenderWorld& Get();

    ComponentRegistry<Camera> cameras;
    ComponentRegistry<Light> lights;
    ComponentRegistry<MeshRenderer> renderers;
    ComponentRegistry<ParticleSystem> particleSystems;
};

}  // namespace engine
