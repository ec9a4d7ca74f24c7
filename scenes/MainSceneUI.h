#pragma once

// The main scene's screen canvas: the screen registry with the coin and level labels, the frame
// counter and the tap hint, over the 3D view.
void BuildMainSceneUI();
