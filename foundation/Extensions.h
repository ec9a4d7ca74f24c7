#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/random/Random.h"
#include "engine/ui/RectTransform.h"

// Small helpers used all over the game.
namespace Extensions {

// activation
void SetActive(engine::Component* component);
void SetInactive(engine::Component* component);
void SetActive(engine::GameObject* gameObject);
void SetInactive(engine::GameObject* gameObject);

// hierarchy
// Destroys every direct child's object at the end of the frame.
void DestroyAllChild(engine::Transform* transform);
// Puts the transform under parent at its origin, unturned.
void SetToParent(engine::Transform* transform, engine::Transform* parent);

// copies with one part replaced
glm::vec3 WithX(glm::vec3 vector, float x);
glm::vec3 WithY(glm::vec3 vector, float y);
glm::vec2 WithY(glm::vec2 vector, float y);
engine::Color WithAlpha(engine::Color colour, float alpha);

// the rectangle transform of the component's object (none on a plain object)
engine::ui::RectTransform* GetRectTransform(engine::Component* component);

// random picks from the engine's generator
// between the pair's first and second value, both included
float GetRandom(glm::vec2 range);
// from the first value (included) to the second (excluded)
int GetRandom(glm::ivec2 range);
// an element at a random index; the default value for an empty list, drawing nothing
template <class T>
T GetRandom(const std::vector<T>& list) {
    return engine::Random::Pick(list);
}

// Shuffles in place with the shuffle generator (clock-seeded), never the game's random source.
template <class T>
void Shuffle(std::vector<T>& list) {
    engine::ShuffleRandom::Shuffle(list);
}

}  // namespace Extensions
