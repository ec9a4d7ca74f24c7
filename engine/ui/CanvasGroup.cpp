#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace engine::ui {

namespace {
// Visits the enabled groups from the object up, until one ignores its parents; visit returns false to stop.
template <class F>
void ForEachGroup(const GameObject& object, F&& visit) {
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        // a plain transform (a model carrying a world label) is asked for its groups alone
        const RectTransform* rect = RectTransform::Of(t);
        const std::vector<CanvasGroup*> plain = rect ? std::vector<CanvasGroup*>{} : t->gameObject()->GetComponents<CanvasGroup>();
        const std::vector<CanvasGroup*>& groups = rect ? rect->parts().groups : plain;
        for (CanvasGroup* group : groups) {
            if (!UiParts::Counts(*group)) continue;
            if (!visit(*group)) return;
            if (group->ignoreParentGroups) return;
        }
    }
}
}  // namespace

float CanvasGroup::AlphaOf(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableOf(const GameObject& object) {
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return result = g.interactable; });
    return result;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject& object) {
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return result = g.blocksRaycasts; });
    return result;
}

}  // namespace engine::ui
