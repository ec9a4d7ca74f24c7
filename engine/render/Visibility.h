#pragma once

namespace engine {

class Camera;
class MeshRenderer;

// Whether part of the renderer's world bounds lies inside the camera's view (nothing in front of it
// is counted as hiding it), for a renderer that draws and a camera that sees its layer.
bool IsVisibleFrom(const MeshRenderer& renderer, const Camera& camera);
// The same for any active camera; this works headless too, where nothing is drawn.
bool IsVisibleToAnyCamera(const MeshRenderer& renderer);

}  // namespace engine
