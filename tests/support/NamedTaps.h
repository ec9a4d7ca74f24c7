#pragma once
#include <string>

#include "app/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace testsupport {

// Taps the interface by the names of what the player touches: the pointer goes down and up over
// the middle of the named object, so the tap lands on whatever is on top there, as a finger's would.
class NamedTaps {
public:
    explicit NamedTaps(GameSession& game) : game_(game) {}

    // The active object of that name, or of a path "Screen/button" (each name an ancestor of the
    // next), or nullptr.
    static engine::GameObject* Find(const std::string& path) {
        const std::size_t slash = path.rfind('/');
        if (slash == std::string::npos) return engine::GameObject::Find(path);
        const std::string name = path.substr(slash + 1), above = path.substr(0, slash);
        for (engine::GameObject* go : engine::Engine::Current().objects()) {
            if (!go->IsAlive() || !go->activeInHierarchy() || go->name() != name) continue;
            engine::GameObject* ancestor = Find(above);
            if (ancestor && go->transform()->IsChildOf(ancestor->transform())) return go;
        }
        return nullptr;
    }
    // Shown, taking taps (a button that is interactable) and on top where a finger would touch it.
    static bool Ready(const std::string& name) {
        engine::GameObject* go = Find(name);
        auto* rect = go ? dynamic_cast<engine::ui::RectTransform*>(go->transform()) : nullptr;
        if (!rect) return false;
        auto* button = go->GetComponent<engine::ui::Button>();
        if (button && !button->IsInteractable()) return false;
        const auto hits = engine::ui::EventSystem::RaycastAll(Centre(*rect));
        return !hits.empty() && hits.front().gameObject->transform()->IsChildOf(rect);
    }
    // Steps until the object is ready (at most the time); false when it never was.
    bool Await(const std::string& name, double maxSeconds = 20.0) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60) && !Ready(name); ++i) game_.Step();
        return Ready(name);
    }
    // Down this frame, up the next; false when the object is not shown.
    bool Tap(const std::string& name) {
        engine::GameObject* go = Find(name);
        auto* rect = go ? dynamic_cast<engine::ui::RectTransform*>(go->transform()) : nullptr;
        engine::Input* input = engine::Input::Current();
        if (!rect || !input) return false;
        const glm::vec2 centre = Centre(*rect);
        input->QueuePointerDown(centre);
        game_.Step();
        input->QueuePointerUp(centre);
        game_.Step();
        return true;
    }
    bool AwaitAndTap(const std::string& name, double maxSeconds = 20.0) { return Await(name, maxSeconds) && Tap(name); }

private:
    // screen-space interface: world positions are pixels
    static glm::vec2 Centre(const engine::ui::RectTransform& rect) {
        const auto corners = rect.GetWorldCorners();
        return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    }
    GameSession& game_;
};

}  // namespace testsupport
