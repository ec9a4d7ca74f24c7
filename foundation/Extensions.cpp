/*
 * Thin wrappers over engine calls, plus helpers that return a changed copy of a vector or colour;
 * none keeps state here. The component, object or transform acted on is used without a null test,
 * so the caller must pass a valid one.
 */
#include "foundation/Extensions.h"

namespace Extensions {

void SetActive(engine::Component* component) { component->gameObject()->SetActive(true); }
void SetInactive(engine::Component* component) { component->gameObject()->SetActive(false); }
void SetActive(engine::GameObject* gameObject) { gameObject->SetActive(true); }
void SetInactive(engine::GameObject* gameObject) { gameObject->SetActive(false); }

void DestroyAllChild(engine::Transform* transform) {
    // Destruction waits for the end of the frame, so the child list doesn't change under this
    // loop.
    for (engine::Transform* child : transform->children()) engine::Destroy(child->gameObject());
}

void SetToParent(engine::Transform* transform, engine::Transform* parent) {
    transform->SetParent(parent);
    // Local values are relative to the parent, so they are set after the parent is.
    transform->SetLocalPosition(glm::vec3(0.0f));
    // glm::quat takes w first, so this is the identity rotation.
    transform->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

glm::vec3 WithX(glm::vec3 vector, float x) {
    vector.x = x;
    return vector;
}

glm::vec3 WithY(glm::vec3 vector, float y) {
    vector.y = y;
    return vector;
}

glm::vec2 WithY(glm::vec2 vector, float y) {
    vector.y = y;
    return vector;
}

engine::Color WithAlpha(engine::Color colour, float alpha) {
    colour.a = alpha;
    return colour;
}

engine::ui::RectTransform* GetRectTransform(engine::Component* component) {
    return dynamic_cast<engine::ui::RectTransform*>(component->transform());
}

float GetRandom(glm::vec2 range) { return engine::Random::Range(range.x, range.y); }

int GetRandom(glm::ivec2 range) { return engine::Random::Range(range.x, range.y); }

}  // namespace Extensions
