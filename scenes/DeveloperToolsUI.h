#pragma once

// The testers' tools over every level, for developer runs only: the level console, the
// quality-assurance panel (the Z key), the developer panel with its entry, and the ten-tap
// button of the publisher's debug dialog.
void BuildDeveloperToolsUI();
