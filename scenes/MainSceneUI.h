#pragma once

// The main scene's screen canvas: the screen registry with the coin and level labels, the frame
// counter, the tap hint, the settings panel with its gear button and, on the red-packet channel,
// the withdrawal button, over the 3D view.
void BuildMainSceneUI();
