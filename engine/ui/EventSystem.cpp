#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiParts.h"

namespace engine::ui {

namespace {

Ref<EventSystem>& Current() {
    static Ref<EventSystem> current;
    return current;
}

bool Usable(const Component& c) { return c.isActiveAndEnabled() && c.IsAlive(); }

// Calls the handler interface on every usable component of the object; true when one took it.
template <class Handler, class Fn>
bool Execute(GameObject* target, Fn&& call) {
    if (!target || !target->IsAlive()) return false;
    bool handled = false;
    // the list may change inside a handler: walk a copy of what implements the interface
    std::vector<Ref<Component>> handlers;
    for (const auto& c : target->components())
        if (dynamic_cast<Handler*>(c.get()) && Usable(*c)) handlers.emplace_back(c.get());
    for (const Ref<Component>& ref : handlers)
        if (Component* c = ref.Get(); c && Usable(*c)) {
            call(*dynamic_cast<Handler*>(c));
            handled = true;
        }
    return handled;
}

// the nearest object at or above `start` with a usable handler of the interface
template <class Handler>
GameObject* HandlerAbove(GameObject* start) {
    for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent())
        for (const auto& c : t->gameObject()->components())
            if (dynamic_cast<Handler*>(c.get()) && Usable(*c)) return t->gameObject();
    return nullptr;
}

// Walks a canvas's tree from the top of the painting order down; stops at the first hit.
GameObject* TopmostHit(const Canvas& canvas, Transform& node, glm::vec2 screen) {
    GameObject* go = node.gameObject();
    if (!go->activeInHierarchy()) return nullptr;
    UiParts scratch;
    const UiParts& parts = UiParts::Of(node, scratch);
    const RectTransform* rect = parts.rect;
    if (const RectMask2D* mask = parts.mask; mask && UiParts::Counts(*mask) && rect) {
        glm::vec2 local;
        if (!canvas.ScreenToLocal(*rect, screen, local) || !rect->rect().Contains(local)) return nullptr;
    }
    const auto& children = node.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (!Canvas::PaintsApart(*(*it)->gameObject()))
            if (GameObject* hit = TopmostHit(canvas, **it, screen)) return hit;
    if (!rect) return nullptr;
    const std::vector<Graphic*>& graphics = parts.graphics;
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        const Graphic* g = *it;
        if (!UiParts::Counts(*g) || !g->raycastTarget || !CanvasGroup::BlocksRaycastsOf(*go)) continue;
        glm::vec2 local;
        if (canvas.ScreenToLocal(*rect, screen, local) && g->HitTest(local)) return go;
    }
    return nullptr;
}

}  // namespace

EventSystem* EventSystem::current() {
    if (EventSystem* es = Current().Get(); es && es->isActiveAndEnabled()) return es;
    return nullptr;
}

void EventSystem::OnEnable() { Current() = Ref<EventSystem>(this); }

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screenPosition) {
    std::vector<RaycastResult> hits;
    const auto canvases = Canvas::ActiveCanvases();
    // the canvas painted last lies on top
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (GameObject* hit = TopmostHit(**it, *(*it)->transform(), screenPosition)) hits.push_back({Ref<GameObject>(hit), screenPosition});
    return hits;
}

void EventSystem::Update() {
    const Input* input = Input::Current();
    if (!input) return;
    ProcessPointer({input->GetPointerDown(), input->GetPointer(), input->GetPointerUp(), glm::vec2(input->pointerPosition())});
}

void EventSystem::ProcessPointer(const PointerInput& input) {
    PointerEventData& data = pointer_;
    data.delta = input.position - data.position;
    data.position = input.position;
    // an idle pointer (a mouse passing over) needs no raycast: the interface reacts to touches only
    if (!input.down && !input.held && !input.up && !pressed_) return;
    const auto hits = RaycastAll(input.position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{{}, input.position} : hits.front();
    if (input.down && !pressed_) Press(data);
    if (pressed_ && (input.held || input.up)) Drag(data);
    if ((input.up || !input.held) && pressed_) Release(data);
}

void EventSystem::Press(PointerEventData& data) {
    pressed_ = true;
    GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();
    data.delta = glm::vec2(0.0f);
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.eligibleForClick = true;
    data.dragging = false;
    data.useDragThreshold = true;
    data.rawPointerPress = Ref<GameObject>(hit);
    GameObject* press = HandlerAbove<IPointerDownHandler>(hit);
    if (press) Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    else press = HandlerAbove<IPointerClickHandler>(hit);
    data.pointerPress = Ref<GameObject>(press);
    GameObject* drag = HandlerAbove<IDragHandler>(hit);
    data.pointerDrag = Ref<GameObject>(drag);
    if (drag) Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Drag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    bool began = false;
    if (!data.dragging) {
        const float moved = glm::length(data.position - data.pressPosition);
        if (data.useDragThreshold && moved < static_cast<float>(pixelDragThreshold)) return;
        if (!data.useDragThreshold && moved <= 0.0f) return;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        began = true;
        // a drag that another object took cancels the press: a button in a scrolled list does not click
        if (GameObject* press = data.pointerPress.Get(); press && press != drag) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.pointerPress.reset();
            data.eligibleForClick = false;
        }
    }
    if (began || data.delta != glm::vec2(0.0f))
        if (GameObject* target = data.pointerDrag.Get())
            Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data) {
    pressed_ = false;
    GameObject* press = data.pointerPress.Get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // a click needs the release over the object that got the press
    if (press && data.eligibleForClick && HandlerAbove<IPointerClickHandler>(data.pointerCurrentRaycast.gameObject.Get()) == press)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.pointerPress.reset();
    data.rawPointerPress.reset();
    data.pointerDrag.reset();
    data.eligibleForClick = false;
    data.dragging = false;
}

}  // namespace engine::ui
