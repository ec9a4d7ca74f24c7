/*
 * Validates authored tutorial parts by matching each finger move with the way its target is found.
 * CheckPart judges one part, CheckList adds its place in the list, and Check reports the first
 * problem over the four lists.
 */
#include "tutorial/FTUETypes.h"


namespace {

// Values 3 and 16 are list kinds, and 0 and 1 name no finder, so all four fall outside these
// ranges.
bool IsSingleTargetKind(TargetGetType kind) {
    const int value = static_cast<int>(kind);
    return value == 2 || (value >= 4 && value <= 15);
}

bool IsListKind(TargetGetType kind) {
    return kind == TargetGetType::GetInventoryMovePoints || kind == TargetGetType::GetPassiveUICellsButton;
}

// A finger must have something to point at, found the way its move needs it.
std::string CheckPart(const TutorialPartSettings& part) {
    switch (part.tutorialType) {
        case TutorialMoveType::None:
            return "tutorialType: a part without a finger never completes";
        case TutorialMoveType::MoveToTarget:
            return IsSingleTargetKind(part.targetGetType) ? "" : "targetGetType: a single-target finger needs one target";
        case TutorialMoveType::RepeatMove:
        case TutorialMoveType::SelectOne:
            if (IsListKind(part.targetGetType)) return "";
            // Without a list finder, only names written in the part can supply the targets.
            if (part.targetGetType <= TargetGetType::Select && !part.repeatMoveTargetNames.empty()) return "";
            return "targetGetType: a moving finger needs a target list";
    }
    return "tutorialType: unknown";
}

// A bad third part of the main list reads "main[2].targetGetType: ...", counting from zero.
std::string CheckList(const char* name, const std::vector<TutorialPartSettings>& parts) {
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (const std::string problem = CheckPart(parts[i]); !problem.empty())
            return std::string(name) + "[" + std::to_string(i) + "]." + problem;
    return "";
}

}  // namespace

std::string TutorialPartLists::Check() const {
    for (const std::string& problem : {CheckList("main", main), CheckList("characterMerge", characterMerge),
                                       CheckList("mythicMerge", mythicMerge), CheckList("passiveUI", passiveUI)})
        if (!problem.empty()) return problem;
    return "";
}
