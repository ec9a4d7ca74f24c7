#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/StoredValue.h"
#include "tutorial/FTUETypes.h"

class FTUEController;
class TutorialFinger;

// One run of a tutorial's part list. For each part it waits for the part's level and time, sets
// the shelves' switches, points the finger at the target found in the scene, shows the hint and
// waits for the event that completes the part. A run owns its routines and its part's
// completion, so ending one tutorial leaves the others running.
class TutorialRun : public engine::Component {
public:
    using Parts = std::vector<TutorialPartSettings>;
    struct Plan {
        Parts* parts = nullptr;  // the controller's list; the run writes found targets into it
        int startTutorialIndex = 0;
        StoredValue<int>* addIndexValue = nullptr;  // progress, saved after each part (main tutorial only)
        std::function<void()> endCallback;
        std::function<void(int)> OnPartStart;
        std::function<void(int)> onPartComplete;
    };

    engine::Ref<FTUEController> controller;

    // The part loop; started on this run (or awaited by a set-up routine started on it).
    engine::Routine TutorialRoutine(Plan plan);
    // the index of the part under way and whether its finger points, for scripts that follow it
    int CurrentPart() const { return currentPart_; }
    bool IsPointing() const { return pointing_; }
    bool Finished() const { return finished_; }
    // Stops the loop and forgets the part's completion.
    void Stop();

protected:
    void OnDestroy() override { Stop(); }

private:
    // the part's level is loaded and its locator is there
    static bool LevelReady(const TutorialPartSettings& part);
    // the scene object that lives as long as the part's level (none for another level)
    static engine::Component* LevelOf(const TutorialPartSettings& part);
    void ApplyInventorySwitches(const TutorialPartSettings& part) const;
    // finger, target and completion by the part's move type
    void SetupPart(TutorialPartSettings& part);
    void ShowTip(const TutorialPartSettings& part) const;
    void DropCompletion();

    bool nextPart_ = false;
    int currentPart_ = -1;
    bool pointing_ = false;
    bool finished_ = false;
    std::function<void()> dropCompletion_;
};
