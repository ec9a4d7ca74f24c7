/*
 * Turns pointer input into touches, swipes and per-frame movement. Two paths run side by side: the
 * interface's pointer events set the start and end positions and raise the events, while Update
 * polls the input module for the movement that Horizontal and Vertical return. Both do nothing
 * without a main camera.
 */
#include "foundation/InputSystem.h"

#include <glm/geometric.hpp>
#include <utility>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "platform/SortingOrders.h"

namespace {

// A direction wins when the swipe lies within about 25 degrees of it (50 for the longer diagonals).
constexpr float kSwipeDotThreshold = 0.906f;

}  // namespace

InputSystem* InputSystem::CreateTouchSurface() {
    namespace ui = engine::ui::UIBuilder;
    engine::GameObject* canvas = ui::ScreenCanvas("InputSystem", platform::SortingOrders::TouchSurface);
    engine::ui::Image* surface = ui::Panel(ui::FullRect("TouchSurface", canvas->transform()), engine::Color::clear, false);
    // The panel is invisible, but it must be a raycast target to receive the pointer events.
    surface->raycastTarget = true;
    ui::EnsureEventSystem();
    return surface->gameObject()->AddComponent<InputSystem>();
}

void InputSystem::Awake() {
    MonoSingleton::Awake();
    MainCamera();
}

engine::Camera* InputSystem::MainCamera() {
    if (!mainCamera) mainCamera = engine::Camera::main();
    return mainCamera.Get();
}

void InputSystem::Update() {
    const engine::Input* input = engine::Input::Current();
    if (!input || !IsCameraIncluded()) return;
    const glm::vec3 pointer = input->pointerPosition();
    // The press frame just stores the position, so the first held frame measures from there and
    // not from an old position. A press at (100, 200) followed by (110, 195) gives a movement of
    // (10, -5).
    if (input->GetPointerDown()) {
        previousMousePosition = pointer;
    } else if (input->GetPointer()) {
        currentMousePosition = pointer;
        deltaMousePosition = currentMousePosition - previousMousePosition;
        previousMousePosition = currentMousePosition;
    } else if (input->GetPointerUp()) {
        // Without this reset the last movement would remain after the release and models would
        // keep turning.
        previousMousePosition = currentMousePosition = deltaMousePosition = glm::vec3(0.0f);
    }
}

void InputSystem::OnPointerDown(glm::vec2 position) {
    if (!IsCameraIncluded()) return;
    startTouchPosition = glm::vec3(position, 0.0f);
    OnTouch.Invoke();
}

void InputSystem::OnPointerUp(glm::vec2 position) {
    if (!IsCameraIncluded()) return;
    endTouchPosition = glm::vec3(position, 0.0f);
    OnRelease.Invoke();
    // OnRelease comes before OnSwipe, and a tap also raises OnSwipe, with the direction None.
    const SwipeData swipe{glm::vec2(startTouchPosition), glm::vec2(endTouchPosition),
                          DetectSwipeDirection(startTouchPosition, endTouchPosition)};
    if (OnSwipe.HasHandlers()) OnSwipe.Invoke(swipe);
}

SwipeDirection InputSystem::DetectSwipeDirection(glm::vec2 start, glm::vec2 end) {
    const glm::vec2 moved = end - start;
    const float length = glm::length(moved);
    // A zero-length move would divide by zero; the zero vector fails every test below and ends as
    // None.
    const glm::vec2 d = length > 0.0f ? moved / length : glm::vec2(0.0f);
    using D = GetCardinalDirections;
    const std::pair<SwipeDirection, glm::vec2> tests[] = {
        {SwipeDirection::Up, D::Up},           {SwipeDirection::Down, D::Down},
        {SwipeDirection::Left, D::Left},       {SwipeDirection::Right, D::Right},
        {SwipeDirection::UpRight, D::UpRight}, {SwipeDirection::UpLeft, D::UpLeft},
        {SwipeDirection::DownLeft, D::DownLeft}, {SwipeDirection::DownRight, D::DownRight},
    };
    // Order matters because the diagonal arcs overlap the straight ones, so the straight
    // directions are tested first. A move of (100, 40) scores 0.93 for Right and wins there,
    // although UpRight would score 1.30. A move of (100, 60) scores just 0.86 for Right and falls
    // through to UpRight with 1.37.
    for (const auto& [direction, axis] : tests)
        if (glm::dot(d, axis) > kSwipeDotThreshold) return direction;
    return SwipeDirection::None;
}
