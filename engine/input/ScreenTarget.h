#pragma once
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class GameObject;

// Where a script finds the object it names on screen.
struct ScreenTarget {
    // Covered: on screen, but another interface rectangle takes touches at its centre (a curtain,
    // a dialog's backdrop); OffScreen: it matches, but its centre is off the screen.
    enum class Outcome { OnScreen, Covered, OffScreen, NoMatch };
    Outcome outcome = Outcome::NoMatch;
    glm::vec2 position{0.0f};  // pixels, origin bottom left (OnScreen and Covered)
};

// The first active object in creation order that the name matches and that is on screen and
// uncovered; else the first covered one; else why none is.
// The name is an object's name or a path "A/B/C" (each the parent of the next, the last the
// object); "X|Y" tries X first, then Y.
ScreenTarget FindScreenTarget(std::string_view name);

// The object's point on screen: a UI rectangle's centre, or a world object's middle seen by the
// camera that draws it. x, y in pixels; z is the distance in front of the camera (1 for an overlay).
std::optional<glm::vec3> ScreenPointOf(const GameObject& object);

}  // namespace engine
