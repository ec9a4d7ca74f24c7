/*
 * Gives UI tests a ready canvas and two helpers, one to build rectangles under it and one to read
 * back where they land. The constructor sets the screen size and builds the canvas, a test hangs
 * its rectangles under root(), and the destructor undoes the screen size.
 */
#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace uitest {

// A headless engine with a 540 x 960 screen and one screen-space canvas scaled from 1080 x 1920.
class UiTest : public testsupport::EngineTest {
protected:
    UiTest() {
        engine::Screen::SetSize(540, 960);
        canvasObject = engine::GameObject::CreateWith<engine::ui::RectTransform>("Canvas");
        canvasObject->AddComponent<engine::ui::CanvasScaler>();
        canvas = canvasObject->AddComponent<engine::ui::Canvas>();
    }
    // The screen size is set through a static call and would outlive this fixture, so it is reset
    // for the tests that follow.
    ~UiTest() override { engine::Screen::Reset(); }

    engine::ui::RectTransform* root() const { return canvas->rectTransform(); }

    // A child rectangle with the given anchors, pivot, position and size.
    static engine::ui::RectTransform* MakeRect(const std::string& name, engine::Transform* parent,
                                               glm::vec2 anchorMin = glm::vec2(0.5f), glm::vec2 anchorMax = glm::vec2(0.5f),
                                               glm::vec2 pivot = glm::vec2(0.5f), glm::vec2 position = glm::vec2(0.0f),
                                               glm::vec2 size = glm::vec2(100.0f)) {
        auto* go = engine::GameObject::CreateWith<engine::ui::RectTransform>(name, parent);
        // The cast is unchecked. It holds because CreateWith has just made the object with a
        // RectTransform as its transform.
        auto* rect = static_cast<engine::ui::RectTransform*>(go->transform());
        rect->SetAnchors(anchorMin, anchorMax);
        rect->SetPivot(pivot);
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return rect;
    }

    // The rectangle's screen-pixel corners: bottom-left and top-right.
    static glm::vec4 ScreenBox(const engine::ui::RectTransform& rect) {
        // Corner 0 is the bottom-left and corner 2 the top-right, so x and y of the result hold
        // the minimum and z and w the maximum.
        const auto corners = rect.GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }

    engine::GameObject* canvasObject = nullptr;
    engine::ui::Canvas* canvas = nullptr;
};

}  // namespace uitest
