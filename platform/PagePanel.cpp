/*
 * Builds a page as a canvas of its own, holding a shaded panel, the title, the address and a close
 * button. Each call makes a new canvas, so two calls leave two pages open.
 */
#include "platform/PagePanel.h"

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "platform/PublisherLook.h"
#include "platform/SortingOrders.h"

namespace platform {

namespace w = engine::ui::UIBuilder;

engine::GameObject* OpenPagePanel(const std::string& title, const std::string& address) {
    // a stand-in used without a running game has nowhere to show it
    if (!engine::Engine::HasCurrent()) return nullptr;
    engine::BuildScope scope;
    engine::GameObject* canvas = w::ScreenCanvas("Page " + title, SortingOrders::Advertisements);
    // Keeps the page open when another scene loads, so it goes only when something destroys it.
    engine::DontDestroyOnLoad(canvas);
    engine::ui::RectTransform* panel = w::FullRect("Panel", canvas->transform());
    w::Panel(panel, PublisherLook::Shade, false);
    w::Label(w::Rect("Title", panel, {0.5f, 0.7f}, {0.5f, 0.7f}, {900, 140}), title, w::TextSize::Title, PublisherLook::Title);
    w::Label(w::Rect("Address", panel, {0.5f, 0.55f}, {0.5f, 0.55f}, {980, 200}), address, w::TextSize::Small);
    // The button holds a reference instead of the raw pointer, because the caller also receives
    // the canvas and may destroy it before the click.
    engine::Ref<engine::GameObject> page(canvas);
    w::MakeButton(w::Rect("ClosePage", panel, {0.5f, 0.3f}, {0.5f, 0.3f}, {420, 140}), "关闭", PublisherLook::CloseButton, [page] {
        if (page) engine::Destroy(page.Get());
    });
    return canvas;
}

}  // namespace platform
