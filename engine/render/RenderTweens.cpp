/*
 * Builds each tween from a getter, a setter and an end value handed to DOTo. The material tweens
 * share MaterialTween, which locks a weak pointer on each call and tags the tween with the
 * material's address. The camera tween works on a plain pointer instead.
 */
#include "engine/render/RenderTweens.h"

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/tween/DOTo.h"

namespace engine {

namespace {

glm::vec4 ToVec(const Color& c) { return {c.r, c.g, c.b, c.a}; }
Color ToColor(const glm::vec4& v) { return {v.r, v.g, v.b, v.a}; }

// A tween of one value of a material, held weakly so a tween never keeps a dropped material alive.
template <class T, class Get, class Set>
Tween MaterialTween(const std::shared_ptr<Material>& material, const T& endValue, float duration, Get get, Set set) {
    std::weak_ptr<Material> weak = material;
    return DOTo<T>(
               [weak, get]() {
                   const auto m = weak.lock();
                   // Once the material is gone the getter yields an empty value and the setter
                   // does nothing, so late calls do no harm.
                   return m ? get(*m) : T{};
               },
               [weak, set](const T& value) {
                   if (const auto m = weak.lock()) set(*m, value);
               },
               endValue, duration)
        .SetTarget(static_cast<const void*>(material.get()));
}

}  // namespace

Tween DOFade(const std::shared_ptr<Material>& material, float endAlpha, float duration) {
    return MaterialTween<float>(
        material, endAlpha, duration, [](const Material& m) { return m.alpha(); },
        [](Material& m, float a) { m.SetAlpha(a); });
}

Tween DOColor(const std::shared_ptr<Material>& material, const Color& endValue, float duration) {
    return DOColor(material, endValue, Material::kColor, duration);
}

Tween DOColor(const std::shared_ptr<Material>& material, const Color& endValue, const std::string& property, float duration) {
    // The colour travels as a vec4, so alpha is tweened along with red, green and blue. The
    // property name is copied into both lambdas because they outlive this call.
    return MaterialTween<glm::vec4>(
        material, ToVec(endValue), duration, [property](const Material& m) { return ToVec(m.GetColor(property)); },
        [property](Material& m, const glm::vec4& c) { m.SetColor(property, ToColor(c)); });
}

Tween DOFloat(const std::shared_ptr<Material>& material, float endValue, const std::string& property, float duration) {
    return MaterialTween<float>(
        material, endValue, duration, [property](const Material& m) { return m.GetFloat(property); },
        [property](Material& m, float v) { m.SetFloat(property, v); });
}

Tween DOFieldOfView(Camera* camera, float endValue, float duration) {
    // The camera must stay alive as long as the tween calls these lambdas. The target is the
    // address of its Object part.
    return DOTo<float>([camera] { return camera->fieldOfView; }, [camera](float v) { camera->fieldOfView = v; }, endValue, duration)
        .SetTarget(static_cast<const Object*>(camera));
}

}  // namespace engine
