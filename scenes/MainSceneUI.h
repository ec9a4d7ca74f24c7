#pragma once

// The main scene's screen canvas: the screen registry with the coin and level labels, the frame
// counter, the tap hint and the settings panel with its gear button, over the 3D view.
void BuildMainSceneUI();
