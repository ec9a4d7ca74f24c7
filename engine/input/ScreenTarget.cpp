#include "engine/input/ScreenTarget.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// "A/B/C" names C whose parent is B whose parent is A.
bool MatchesPath(const GameObject& object, const std::vector<std::string>& path) {
    const Transform* at = object.transform();
    for (auto name = path.rbegin(); name != path.rend(); ++name, at = at->parent())
        if (!at || at->gameObject()->name() != *name) return false;
    return true;
}

// The world box a touch aims at: the colliders of the object and its active children, which are
// what a touch meets; else their drawn meshes.
Bounds TouchBounds(const GameObject& object) {
    Bounds bounds;
    for (Collider* collider : object.GetComponentsInChildren<Collider>())
        if (collider->enabled()) bounds.Encapsulate(collider->bounds());
    if (!bounds.empty) return bounds;
    for (const MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>())
        if (renderer->enabled()) bounds.Encapsulate(renderer->worldBounds());
    return bounds;
}

// The camera that shows the object on screen: the main camera when it sees the object's layer,
// else the first screen camera in drawing order that does.
const Camera* CameraDrawing(const GameObject& object) {
    const Camera* main = Camera::main();
    if (main && !main->targetTexture && main->Sees(object.layer())) return main;
    for (const Camera* camera : Camera::allCameras())
        if (!camera->targetTexture && camera->Sees(object.layer())) return camera;
    return nullptr;
}

bool IsOnScreen(const glm::vec3& point) {
    return point.z > 0.0f && point.x >= 0.0f && point.y >= 0.0f && point.x <= static_cast<float>(Screen::width()) &&
           point.y <= static_cast<float>(Screen::height());
}

bool IsWithin(const Transform* inner, const Transform* outer) {
    for (; inner; inner = inner->parent())
        if (inner == outer) return true;
    return false;
}

// An interface rectangle is covered when the topmost touch target at its centre belongs to
// another branch of the interface. A touch on its own label or on the button around it is fine.
bool IsCovered(const GameObject& object, glm::vec2 point) {
    if (!dynamic_cast<const ui::RectTransform*>(object.transform())) return false;
    const auto hits = ui::EventSystem::RaycastAll(point);
    if (hits.empty()) return false;
    const Transform* hit = hits.front().gameObject.Get()->transform();
    return !IsWithin(hit, object.transform()) && !IsWithin(object.transform(), hit);
}

}  // namespace

std::optional<glm::vec3> ScreenPointOf(const GameObject& object) {
    if (const auto* rect = dynamic_cast<const ui::RectTransform*>(object.transform())) {
        const ui::Canvas* canvas = ui::Canvas::Of(object);
        if (!canvas || !canvas->isActiveAndEnabled()) return std::nullopt;
        const auto corners = rect->GetWorldCorners();
        return canvas->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
    }
    const Camera* camera = CameraDrawing(object);
    if (!camera) return std::nullopt;
    const Bounds bounds = TouchBounds(object);
    return camera->WorldToScreenPoint(bounds.empty ? object.transform()->position() : bounds.center());
}

ScreenTarget FindScreenTarget(std::string_view name) {
    using Outcome = ScreenTarget::Outcome;
    ScreenTarget fallback;
    for (const std::string& alternative : Split(name, '|')) {
        const std::vector<std::string> path = Split(alternative, '/');
        for (const GameObject* object : Engine::Current().objects()) {
            if (!object->IsAlive() || object->name() != path.back() || !object->activeInHierarchy() || !MatchesPath(*object, path))
                continue;
            const auto point = ScreenPointOf(*object);
            if (!point || !IsOnScreen(*point)) {
                if (fallback.outcome == Outcome::NoMatch) fallback.outcome = Outcome::OffScreen;
                continue;
            }
            if (!IsCovered(*object, glm::vec2(*point))) return {Outcome::OnScreen, glm::vec2(*point)};
            if (fallback.outcome != Outcome::Covered) fallback = {Outcome::Covered, glm::vec2(*point)};
        }
    }
    return fallback;
}

}  // namespace engine
