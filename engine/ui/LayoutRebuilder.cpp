#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"

namespace engine::ui {

namespace {

bool Usable(const Component* c) { return c && c->enabled(); }

// the active objects of the tree, parents before children
void Collect(Transform& t, std::vector<GameObject*>& out) {
    if (!t.gameObject()->activeInHierarchy()) return;
    out.push_back(t.gameObject());
    for (Transform* child : t.children()) Collect(*child, out);
}

template <class F>
void ForEachElement(GameObject& go, F&& f) {
    for (ILayoutElement* e : go.GetComponents<ILayoutElement>())
        if (Usable(dynamic_cast<Component*>(e))) f(*e);
}

// self controllers (size fitters) before the ones that place children
template <class F>
void ForEachController(GameObject& go, F&& f) {
    const auto controllers = go.GetComponents<ILayoutController>();
    for (int pass = 0; pass < 2; ++pass)
        for (ILayoutController* c : controllers)
            if (c->controlsSelf() == (pass == 0) && Usable(dynamic_cast<Component*>(c))) f(*c);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    std::vector<GameObject*> objects;
    Collect(root, objects);
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        ForEachElement(**it, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    for (GameObject* go : objects) ForEachController(*go, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        ForEachElement(**it, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    for (GameObject* go : objects) ForEachController(*go, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

}  // namespace engine::ui
