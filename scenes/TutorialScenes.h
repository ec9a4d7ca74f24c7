#pragma once

class MergeSceneController;

// The tutorial's pieces in the scenes: the controller with its fingers and hint in the main scene,
// the locators (and the interface hider) in the merge and battle levels.
void BuildTutorialUI();
void AddMergeTutorial(MergeSceneController& merge);
void AddBattleTutorial();
