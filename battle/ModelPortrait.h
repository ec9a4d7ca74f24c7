#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RawImage.h"

// Pictures of 3D models for the interface: a camera far away from every scene draws one model at a
// time into its own texture, which keeps the picture after the camera is gone.
namespace ModelPortrait {

inline constexpr int kSize = 256;
// where a model stands in front of a portrait camera, in the camera's space
inline constexpr glm::vec3 kModelOffset{0.0f, -0.75f, 2.7f};

// A switched-off portrait camera under the parent at a world position (multiples of 999 keep it
// away from every scene and from the other portrait cameras).
engine::Camera* MakeCamera(engine::Transform* parent, const glm::vec3& worldPosition);
// Puts a model before the camera, turned to face it.
engine::GameObject* PlaceModel(engine::Camera* camera, const engine::Prefab& model, const glm::vec3& offset = kModelOffset);
// A new texture for the camera to draw into; the camera is switched on. The picture is in it once a
// frame has been drawn.
std::shared_ptr<engine::RenderTexture> Aim(engine::Camera* camera);
// Switches the camera off and takes its texture away (the texture keeps the picture).
void Release(engine::Camera* camera);
// A timed routine: one picture of a model into the image, by a camera made for it at the position
// and gone 0.1 s later; the image holds the only reference to the picture, which goes with it.
engine::Routine PhotographInto(engine::Transform* parent, glm::vec3 position, engine::Prefab model, glm::vec3 offset,
                               engine::Ref<engine::ui::RawImage> image);
// A spot for a photograph far from every scene: a random multiple of 999 on each axis, from 1 to 10.
glm::vec3 FarAway();

}  // namespace ModelPortrait
