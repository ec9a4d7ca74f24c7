#include "engine/window/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/GpuHandle.h"
#include "engine/render/Screen.h"
#include "engine/store/Store.h"

namespace engine {

namespace {
constexpr float kBaseDpi = 96.0f;
constexpr int kSamples = 4;
// Mesa's software renderer draws on one thread per core by default; past three the frame comes no
// sooner, and the extra threads only burn the processor a game shares with everything else.
constexpr unsigned kSoftwareDrawingThreads = 3;

std::string SdlError(const std::string& what) { return what + ": " + SDL_GetError(); }

// the current context's renderer, as the driver names it
std::string Renderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

// Whether the current context draws on the processor (Mesa's llvmpipe, softpipe or swrast).
bool SoftwareRenderer() {
    const std::string name = Renderer();
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (name.find(software) != std::string::npos) return true;
    return false;
}

// Read when the driver starts, so set before the first window; a player's own setting stays, and
// a graphics card's driver ignores it.
void LimitSoftwareDrawingThreads() {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    setenv("LP_NUM_THREADS", std::to_string(std::min(cores, kSoftwareDrawingThreads)).c_str(), 0);
}
}  // namespace

Window* Window::Open(Engine& engine, const WindowConfig& config, std::string& error) {
    LimitSoftwareDrawingThreads();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SdlError("cannot open a window (no display?)");
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    const auto create = [&config](int samples) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        return SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                config.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    };
    // smooth edges: four samples a pixel where the display offers them and a graphics card draws them
    int samples = kSamples;
    SDL_Window* window = create(samples);
    if (!window) window = create(samples = 0);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (context && samples > 0 && SoftwareRenderer()) {
        // on the processor every sample is drawn: four cost the frame more than all the rest
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        window = create(samples = 0);
        context = window ? SDL_GL_CreateContext(window) : nullptr;
    }
    if (!window) {
        error = SdlError("cannot open a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    if (!context) {
        error = SdlError("cannot make an OpenGL 3.3 context");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    Log::Info(std::string("window open, OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " + Renderer() +
              (samples > 0 ? ", " + std::to_string(samples) + " samples a pixel" : ""));
    return &engine.AddSystem<Window>(window, context, engine);
}

Window::Window(SDL_Window* window, void* context, Engine& engine) : window_(window), context_(context), engine_(engine) {
    gpu::BeginContext();
    UpdateScreenSize();
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0) refreshRate_ = mode.refresh_rate;
    SDL_GL_SetSwapInterval(0);
}

Window::~Window() {
    SDL_GL_MakeCurrent(window_, context_);
    OnContextClosing.Invoke();
    gpu::EndContext();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::PreUpdate() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) engine_.RequestQuit();
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // a phone may kill a game in the background: keep the progress
                    Prefs().Save();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    UpdateScreenSize();
                    exposed_ = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                    exposed_ = true;
                    break;
                default:
                    break;
            }
        }
        OnEvent.Invoke(event);
    }
}

void Window::Swap() {
    SDL_GL_SwapWindow(window_);
    swapped_ = true;
}

bool Window::TakeExposed() { return std::exchange(exposed_, false); }

void Window::PaceFrame() {
    const int target = engine_.time().targetFrameRate;
    const int frameRate = target > 0 ? target : FramePacer::kDefaultFrameRate;
    const int refreshRate = refreshRate_ > 0 ? refreshRate_ : FramePacer::kDefaultFrameRate;
    // the display's beat is worth waiting for only when it is the frame rate
    const bool wantVsync = std::abs(refreshRate - frameRate) <= 1;
    if (wantVsync != vsync_ && !(wantVsync && vsyncRefused_)) {
        const bool done = SDL_GL_SetSwapInterval(wantVsync ? 1 : 0) == 0;
        vsyncRefused_ = wantVsync && !done;
        vsync_ = wantVsync && done;
    }
    const double now = static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
    // a frame not shown did not wait for the display
    const double sleep = pacer_.SleepAfterFrame(now, frameRate, vsync_ && std::exchange(swapped_, false));
    if (sleep > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
}

int Window::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void Window::UpdateScreenSize() {
    int w = 0, h = 0, points = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    SDL_GetWindowSize(window_, &points, nullptr);
    Screen::SetSize(w, h);
    float dpi = kBaseDpi;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) dpi = kBaseDpi;
    // a high-density drawable has more pixels per point
    Screen::SetDpi(points > 0 ? dpi * static_cast<float>(w) / static_cast<float>(points) : dpi);
}

}  // namespace engine
