#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class GameObject;
void DontDestroyOnLoad(GameObject* object);

// A scene object: a name, an active flag, a transform and components.
class GameObject : public Object {
public:
    ~GameObject() override;

    // Creates an object in the active scene (or under parent); see Engine for when Awake runs.
    static GameObject* Create(const std::string& name, Transform* parent = nullptr);
    // Same, with a special transform type (a RectTransform for interface objects).
    template <class TransformT>
    static GameObject* CreateWith(const std::string& name, Transform* parent = nullptr) {
        return CreateInternal(name, parent, std::make_unique<TransformT>());
    }
    // The first active object with this name, in creation order.
    static GameObject* Find(const std::string& name);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    // creation order across the whole run
    long long creationIndex() const { return creationIndex_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetOrAddComponent() {
        if (T* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }
    // depth first, pre-order, this object first
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](const GameObject& go) {
            if (!found) found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitHierarchy(includeInactive, [&](const GameObject& go) {
            for (T* t : go.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (Transform* t = transform_; t; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // changes whenever a component is added or removed, so a cache of the list can tell it is stale
    unsigned componentListVersion() const { return componentListVersion_; }

private:
    friend class Engine;
    friend class Transform;
    friend class Scene;
    friend void DontDestroyOnLoad(GameObject* object);
    GameObject() = default;
    static GameObject* CreateInternal(const std::string& name, Transform* parent, std::unique_ptr<Transform> transform);
    void Attach(std::unique_ptr<Component> component);
    // visit returns false to stop
    template <class F>
    bool VisitHierarchy(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeInHierarchy()) return true;
        if (!visit(*this)) return false;
        for (Transform* child : transform_->children())
            if (!child->gameObject()->VisitHierarchy(includeInactive, visit)) return false;
        return true;
    }
    // hierarchy activation changes
    void PropagateActivation(bool becameActive);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    long long creationIndex_ = 0;
    int componentsAdded_ = 0;  // gives each component its place in creation order
    unsigned componentListVersion_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
};

// Destroys the object (and its children) or the component at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Keeps a root object (or the root of the given object) across single-mode scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
