#pragma once
#include <glm/vec2.hpp>

namespace engine {
class Transform;
}
class FaderBottleAnimation;

// Which curtain the main scene's fader draws with (an editor choice; tests may pick either).
enum class CurtainAnimation { Bottle, BlackScreen };
inline CurtainAnimation mainSceneCurtain = CurtainAnimation::Bottle;

// Builds the full-screen curtain overlay with its controller, closed.
void BuildSceneCurtain(CurtainAnimation animation);

// The bottle curtain filling the parent; its bottles take between the two times to cover the screen.
FaderBottleAnimation* BuildBottleCurtain(engine::Transform* parent, glm::vec2 minMaxMoveTime);
