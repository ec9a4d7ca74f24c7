/*
 * Ties the end of a tutorial part to one event in the scenes. Setup picks the event by the part's
 * completion kind and subscribes through Once, which hands back a remover for dropping the part
 * early. When the event comes, the handler unsubscribes, the finger is hidden and the caller's
 * callback runs, in that order.
 */
#include "tutorial/TutorialCompletion.h"

#include <memory>
#include <string>

#include "arena/PassiveUI.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "foundation/InputSystem.h"
#include "foundation/MenuUI.h"
#include "merge/MergeSceneController.h"
#include "tutorial/TutorialFinger.h"

namespace TutorialCompletion {

namespace {

using Kind = TutorialCompleteType;

// Adds a handler that runs once: it removes itself first. The remover checks that the event's
// owner still lives, since the event dies with it.
template <class... Args>
std::function<void()> Once(engine::Component* owner, engine::Event<Args...>& event, std::function<void()> fire) {
    // The token is shared because the handler is built before Add returns its token; both the
    // handler and the returned remover read it through this pointer. Zero means not subscribed.
    auto token = std::make_shared<typename engine::Event<Args...>::Token>(0);
    engine::Ref<engine::Component> source(owner);
    engine::Event<Args...>* ev = &event;
    // Can be called more than once: the first call zeroes the token, so later ones do nothing.
    auto remove = [source, ev, token] {
        if (source && *token) ev->Remove(*token);
        *token = 0;
    };
    *token = event.Add([remove, fire](Args...) {
        // Unsubscribing comes before fire, so the event raised again from inside the callback
        // finds the token already cleared.
        remove();
        fire();
    });
    return remove;
}

}  // namespace

std::function<void()> Setup(const TutorialPartSettings& part, TutorialFinger& finger, std::function<void()> complete) {
    // Held as a reference and not a raw pointer, since the finger may be gone when the event
    // comes; HideObject accepts null.
    engine::Ref<engine::Transform> root(finger.transform());
    auto fire = [root, complete] {
        TutorialFinger::HideObject(root.Get());
        complete();
    };
    MergeSceneController* merge = MergeSceneController::Instance();
    switch (part.tutorialCompleteType) {
        case Kind::None:
            // The callback runs before Setup returns, so the caller must have its state ready by
            // then. There is nothing to remove, hence the empty function.
            fire();
            return {};
        case Kind::UIButton: {
            // a moving finger's button is the first of its list
            engine::Transform* target = part.targetMoveObjectFromFinger.Get();
            if (!target && !part.repeatMoveTargetList.empty()) target = part.repeatMoveTargetList.front().Get();
            auto* button = target ? target->gameObject()->GetComponentInChildren<engine::ui::Button>() : nullptr;
            if (button) return Once(button, button->onClick, fire);
            break;
        }
        case Kind::TachToScreen:
            if (InputSystem* input = InputSystem::Instance()) return Once(input, input->OnTouch, fire);
            break;
        // Both kinds complete when the items shelf ends a move.
        case Kind::MoveInventory:
        case Kind::OpenItemsInventory:
            if (auto* shelf = merge ? merge->itemsInventory.Get() : nullptr) return Once(shelf, shelf->OnMoveInventoryEnd, fire);
            break;
        case Kind::OpenCharactersInventory:
            if (auto* shelf = merge ? merge->charactersInventory.Get() : nullptr) return Once(shelf, shelf->OnShow, fire);
            break;
        case Kind::DropCharacter:
            if (auto* shelf = merge ? merge->charactersInventory.Get() : nullptr) return Once(shelf, shelf->OnItemDrop, fire);
            break;
        case Kind::OpenMythicUpgradeInventory:
            if (auto* shelf = merge ? merge->mythicCharactersInventory.Get() : nullptr) return Once(shelf, shelf->OnShow, fire);
            break;
        case Kind::SelectMythicCharacter:
            if (auto* shelf = merge ? merge->mythicCharactersInventory.Get() : nullptr)
                return Once(shelf, shelf->OnMythicSelecteed, fire);
            break;
        case Kind::SelectPassive: {
            MenuUI* menu = MenuUI::Instance();
            if (PassiveUI* track = menu ? menu->passiveUI.Get() : nullptr) return Once(track, track->OnPassiveSelect, fire);
            break;
        }
        default:
            break;
    }
    // Reached when the switch found no event source. The empty function returned is the same as
    // for None, so the log is the only sign of it.
    engine::Log::Error("FTUEController: nothing in the scenes completes the part (" + std::string(Name(part.tutorialCompleteType)) + ")");
    return {};
}

const char* Name(TutorialCompleteType kind) {
    // Indexed by the enum's value, so the order must follow TutorialCompleteType: 2 gives
    // "TachToScreen", and 11, past the end, gives "unknown".
    static const char* const names[] = {"None",          "UIButton",           "TachToScreen",
                                        "DropItem",      "MoveInventory",      "OpenItemsInventory",
                                        "OpenCharactersInventory", "DropCharacter", "OpenMythicUpgradeInventory",
                                        "SelectMythicCharacter", "SelectPassive"};
    const int index = static_cast<int>(kind);
    return index >= 0 && index < static_cast<int>(std::size(names)) ? names[index] : "unknown";
}

}  // namespace TutorialCompletion
