#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"

namespace engine::ui {

namespace {

// An active object of the tree and its enabled layout components.
struct Node {
    std::vector<ILayoutElement*> elements;
    std::vector<ILayoutController*> controllers;  // self controllers (size fitters) first
};

// the active objects of the tree, parents before children
void Collect(Transform& t, std::vector<Node>& out) {
    GameObject* go = t.gameObject();
    if (!go->activeInHierarchy()) return;
    Node node;
    std::vector<ILayoutController*> placing;
    for (const auto& c : go->components()) {
        if (!c->enabled()) continue;
        if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) node.elements.push_back(e);
        if (auto* controller = dynamic_cast<ILayoutController*>(c.get()))
            (controller->controlsSelf() ? node.controllers : placing).push_back(controller);
    }
    node.controllers.insert(node.controllers.end(), placing.begin(), placing.end());
    out.push_back(std::move(node));
    for (Transform* child : t.children()) Collect(*child, out);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    std::vector<Node> nodes;
    Collect(root, nodes);
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        for (ILayoutElement* e : it->elements) e->CalculateLayoutInputHorizontal();
    for (const Node& n : nodes)
        for (ILayoutController* c : n.controllers) c->SetLayoutHorizontal();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        for (ILayoutElement* e : it->elements) e->CalculateLayoutInputVertical();
    for (const Node& n : nodes)
        for (ILayoutController* c : n.controllers) c->SetLayoutVertical();
}

}  // namespace engine::ui
