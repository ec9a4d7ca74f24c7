#pragma once

// Which curtain the main scene's fader draws with (an editor choice; tests may pick either).
enum class CurtainAnimation { Bottle, BlackScreen };
inline CurtainAnimation mainSceneCurtain = CurtainAnimation::Bottle;

// Builds the full-screen curtain overlay with its controller, closed.
void BuildSceneCurtain(CurtainAnimation animation);
