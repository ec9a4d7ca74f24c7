#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEvents.h"
#include "foundation/MonoSingleton.h"

enum class SwipeDirection { None = 0, Up = 1, Down = 2, Left = 3, Right = 4, UpRight = 5, UpLeft = 6, DownRight = 7, DownLeft = 8 };

// One finished swipe: where the finger went down and came up (screen pixels) and its direction.
struct SwipeData {
    glm::vec2 StartPosition{0.0f};
    glm::vec2 EndPosition{0.0f};
    SwipeDirection Direction = SwipeDirection::None;
};

// The full-screen touch surface: a touch when the finger goes down, a release and a swipe when it
// comes up, and while it is held the pointer's movement since the last frame (models turn by it).
// It sits behind every screen, so a press on a button is not a touch on the scene.
// Mouse and single-finger touch are alike. Nothing happens while no main camera exists.
class InputSystem : public MonoSingleton<InputSystem>,
                    public engine::ui::IPointerDownHandler,
                    public engine::ui::IPointerUpHandler {
public:
    // Builds the surface: a full-screen, invisible pointer target on a canvas below every other.
    static InputSystem* CreateTouchSurface();

    // Swipe directions; the diagonals are left unnormalised so they win a wider arc.
    struct GetCardinalDirections {
        static constexpr glm::vec2 Up{0.0f, 1.0f};
        static constexpr glm::vec2 Down{0.0f, -1.0f};
        static constexpr glm::vec2 Right{1.0f, 0.0f};
        static constexpr glm::vec2 Left{-1.0f, 0.0f};
        static constexpr glm::vec2 UpRight{1.0f, 1.0f};
        static constexpr glm::vec2 UpLeft{-1.0f, 1.0f};
        static constexpr glm::vec2 DownRight{1.0f, -1.0f};
        static constexpr glm::vec2 DownLeft{-1.0f, -1.0f};
    };

    // events
    engine::Event<> OnTouch;
    engine::Event<> OnRelease;
    engine::Event<SwipeData> OnSwipe;

    // pointer positions in screen pixels
    glm::vec3 startTouchPosition{0.0f};
    glm::vec3 endTouchPosition{0.0f};
    glm::vec3 previousMousePosition{0.0f};
    glm::vec3 currentMousePosition{0.0f};
    glm::vec3 deltaMousePosition{0.0f};

    // The scene's main camera, looked up again once the cached one is gone.
    engine::Camera* MainCamera();
    bool IsCameraIncluded() { return MainCamera() != nullptr; }

    // The pointer's movement of the last held frame.
    float Horizontal() const { return deltaMousePosition.x; }
    float Vertical() const { return deltaMousePosition.y; }

    // The pointer went down / came up at this screen position.
    virtual void OnPointerDown(glm::vec2 position);
    virtual void OnPointerUp(glm::vec2 position);
    // the interface's pointer events on the surface
    void OnPointerDown(engine::ui::PointerEventData& eventData) override { OnPointerDown(eventData.position); }
    void OnPointerUp(engine::ui::PointerEventData& eventData) override { OnPointerUp(eventData.position); }

    // The direction of a swipe from start to end; None for a tap.
    static SwipeDirection DetectSwipeDirection(glm::vec2 start, glm::vec2 end);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Camera> mainCamera;
};
