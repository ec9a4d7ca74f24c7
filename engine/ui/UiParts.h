#pragma once
#include <vector>

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace engine::ui {

class Canvas;
class CanvasGroup;
class Graphic;
class ILayoutController;
class ILayoutElement;
class LayoutElement;
class RectMask2D;
class RectTransform;

// The interface components of one object, sorted by what they do, in component order. The
// per-frame passes (painting, layout, pointer hits) read these instead of casting every
// component of every object; an interface object keeps them until its component list changes.
// Each part is listed whether enabled or not: users check `Counts` as they go.
struct UiParts {
    template <class T>
    struct Part {
        const Component* component;
        T* as;
    };

    RectTransform* rect = nullptr;  // null for a plain transform
    std::vector<Graphic*> graphics;
    std::vector<CanvasGroup*> groups;
    std::vector<Canvas*> canvases;
    RectMask2D* mask = nullptr;
    std::vector<Part<ILayoutElement>> layoutElements;
    std::vector<Part<ILayoutController>> layoutControllers;  // those of their own rectangle first
    std::vector<LayoutElement*> layoutOverrides;

    // The parts of the object of `node`: kept in its RectTransform, or, for a plain transform,
    // found now into `scratch`.
    static const UiParts& Of(const Transform& node, UiParts& scratch);

    // Whether a component takes part this frame: enabled and not on its way out.
    static bool Counts(const Component& component);

private:
    friend class UiPartsCache;
    void Find(const GameObject& object);
};

// The parts kept in each RectTransform, found again when the object's components change.
class UiPartsCache {
public:
    const UiParts& Get(const GameObject& object);

private:
    UiParts parts_;
    // the component list's version the parts were found in; 0 for none, as every object starts
    // with its transform already counted
    unsigned version_ = 0;
};

}  // namespace engine::ui
