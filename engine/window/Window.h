#pragma once
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/System.h"
#include "engine/window/FramePacer.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

class Engine;

struct WindowConfig {
    std::string title = "Barrel Brawl";
    int width = 540;  // portrait 9:16
    int height = 960;
};

// The game's window with its OpenGL 3.3 context. Each frame it pumps the window's events first:
// closing asks the engine to quit, losing focus flushes the stored settings, a new size reaches
// Screen. Other modules (input) listen to the raw events.
class Window : public System {
public:
    // Opens the window as a module of the engine; null with a one-line error when there is no
    // display or no OpenGL 3.3.
    static Window* Open(Engine& engine, const WindowConfig& config, std::string& error);
    ~Window() override;

    void PreUpdate() override;
    // Shows the frame just drawn. A frame that changed no pixel need not: the window keeps the last.
    void Swap();
    // Whether the system has asked for the window's pixels again (uncovered, shown, restored)
    // since the last call.
    bool TakeExposed();
    // Waits out the rest of the frame at the running scene's frame rate (60 until one sets
    // another): through the driver's vsync where it offers one at that rate and the frame was
    // shown, else by sleeping.
    void PaceFrame();

    // every event, after the window's own handling
    Event<const SDL_Event&> OnEvent;
    // raised once before the context goes, while it is still current
    Event<> OnContextClosing;

    // drawable pixels (Screen has the same numbers)
    int drawableWidth() const;
    int drawableHeight() const;
    SDL_Window* handle() const { return window_; }

    Window(SDL_Window* window, void* context, Engine& engine);

private:
    void UpdateScreenSize();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    Engine& engine_;
    FramePacer pacer_;
    bool vsync_ = false;       // the swap waits for the display
    bool swapped_ = false;     // this frame
    bool exposed_ = true;      // the first frame is always shown
    bool vsyncRefused_ = false;
    int refreshRate_ = 0;      // of the display, 0 when unknown
};

}  // namespace engine
