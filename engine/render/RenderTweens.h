#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class Camera;
class Material;

// Tweens of materials and cameras. A material tween has the material as its target
// (DOKill(material.get()) finds it) and stops once nobody holds the material any more.

// alpha of the main colour
Tween DOFade(const std::shared_ptr<Material>& material, float endAlpha, float duration);
// the main colour, or a named colour property
Tween DOColor(const std::shared_ptr<Material>& material, const Color& endValue, float duration);
Tween DOColor(const std::shared_ptr<Material>& material, const Color& endValue, const std::string& property, float duration);
// a named float property ("_Dissolve", "_Outline" ...)
Tween DOFloat(const std::shared_ptr<Material>& material, float endValue, const std::string& property, float duration);
// vertical field of view in degrees
Tween DOFieldOfView(Camera* camera, float endValue, float duration);

}  // namespace engine
