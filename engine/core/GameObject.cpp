/*
 * Creates, finds, switches on and off and tears down scene objects. Creation and destruction are
 * handed to the current Engine, so one must exist before these calls. An object counts as active
 * only if its own flag and those of its ancestors are on; a switch that changes this result is
 * passed down the tree, where the engine activates or deactivates components.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"

namespace engine {

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return CreateInternal(name, parent, std::make_unique<Transform>());
}

GameObject* GameObject::CreateInternal(const std::string& name, Transform* parent, std::unique_ptr<Transform> transform) {
    return Engine::Current().NewObject(name, parent, std::move(transform));
}

GameObject* GameObject::Find(const std::string& name) {
    for (GameObject* go : Engine::Current().objects())
        if (go->IsAlive() && go->name() == name && go->activeInHierarchy()) return go;
    return nullptr;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject()->activeSelf_) return false;
    return true;
}

// Compares the hierarchy state before and after the flag flips: under a parent that is off both
// read false, so only the flag changes and no component is touched.
void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    const bool wasActive = activeInHierarchy();
    activeSelf_ = value;
    const bool isActive = activeInHierarchy();
    if (wasActive != isActive) PropagateActivation(isActive);
}

void GameObject::PropagateActivation(bool becameActive) {
    Engine& engine = Engine::Current();
    for (auto& c : components_) {
        if (c->IsDestroyRequested()) continue;
        if (becameActive)
            engine.ActivateComponent(c.get());
        else
            engine.DeactivateComponent(c.get());
    }
    // routines end with their object going inactive
    if (!becameActive)
        for (std::size_t i = 0; i < components_.size(); ++i) engine.routines().StopAll(components_[i].get());
    // children that are off by their own flag do not change state
    const std::vector<Transform*> children = transform_->children();
    // Walks a copy, since hooks run further down may reparent a child and so alter the live list.
    for (Transform* child : children)
        if (child->gameObject()->activeSelf_) child->gameObject()->PropagateActivation(becameActive);
}

// Owner and index are set before activation so that Awake can already reach its object. On an
// inactive object, activation waits for PropagateActivation.
void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->indexOnObject_ = ++componentsAdded_;
    components_.push_back(std::move(component));
    ++componentListVersion_;
    if (activeInHierarchy()) Engine::Current().ActivateComponent(raw);
}

void Destroy(GameObject* object) {
    if (object) Engine::Current().RequestDestroy(object);
}

void Destroy(Component* component) {
    if (component) Engine::Current().RequestDestroy(component);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    Transform* root = object->transform()->root();
    Scene* target = Engine::Current().scenes().dontDestroyOnLoadScene();
    // The whole tree is moved, not just the root, because each object stores its own scene.
    std::vector<Transform*> stack{root};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->gameObject()->scene_ = target;
        for (Transform* c : t->children()) stack.push_back(c);
    }
}

}  // namespace engine
