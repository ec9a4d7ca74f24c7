/*
 * Fetches the running engine's render world, adding it when first needed.
 */
#include "engine/render/RenderWorld.h"

#include "engine/core/Engine.h"

namespace engine {

RenderWorld& RenderWorld::Get() { return Engine::Current().GetOrAddSystem<RenderWorld>(); }

}  // namespace engine
