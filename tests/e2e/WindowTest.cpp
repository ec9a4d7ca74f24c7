/*
 * Draws frames in a real window on a private display and checks the resulting pixels, draw counts
 * and window events. SetUp builds display, engine, window and renderer in that order, and skips
 * the test if the display or the window can't be had. A test places models, cameras and overlay
 * painters, steps the engine with Frame, and reads the kept last frame through ScreenRgb. Overlay
 * and camera coordinates count y from the bottom while the kept frame counts rows from the top, so
 * the tests flip y before reading. Draw calls and rendered counts tell a fresh drawing from a
 * reused picture, which pixels alone can't show.
 */
#include <gtest/gtest.h>

#include <memory>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/store/MemoryStore.h"
#include "engine/window/Window.h"
#include "support/VirtualDisplay.h"

namespace {

using engine::Color;
using engine::GameObject;

// An engine with a real window on a private display.
class WindowedEngineTest : public ::testing::Test {
protected:
    // Declared before the engine, so even the implicit destruction in reverse order takes the
    // engine down first.
    std::unique_ptr<testsupport::VirtualDisplay> display;
    std::unique_ptr<engine::Engine> engine;
    // The window and the renderer are plain pointers that the fixture never frees; don't use them
    // after the engine is reset.
    engine::Window* window = nullptr;
    engine::Renderer* renderer = nullptr;

    void SetUp() override {
        display = std::make_unique<testsupport::VirtualDisplay>();
        // A skip here leaves SetUp and passes over the test body, but TearDown still runs. Its
        // resets do nothing on pointers that are still empty.
        if (!display->ok()) GTEST_SKIP() << display->error();
        engine = std::make_unique<engine::Engine>(engine::EngineConfig{false});
        std::string error;
        {
            // The inner block limits the pause to the opening of the window.
            testsupport::LeakCheckPause pause;
            window = engine::Window::Open(*engine, {}, error);
        }
        if (!window) GTEST_SKIP() << error;
        renderer = &engine->AddSystem<engine::Renderer>(*window);
        // Has to be on before the first frame, because ScreenRgb reads the kept pixels.
        renderer->SetKeepLastFrame(true);
    }
    void TearDown() override {
        // The engine goes before the display its window was opened on, and the static screen state
        // is reset last so that it doesn't carry over into the next test.
        engine.reset();
        display.reset();
        engine::Screen::Reset();
    }
    void Frame() { engine->Step(1.0 / 60.0); }
    // rgb of the last frame (y from the top)
    uint32_t ScreenRgb(int x, int y) const {
        const auto& f = renderer->lastFrame();
        // Four bytes a pixel, row after row. In a frame 540 wide, x 50 and y 910 give (910 * 540 +
        // 50) * 4 = 1965800. Nothing checks the range, so callers must stay inside the frame.
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(renderer->lastFrameWidth()) +
                               static_cast<std::size_t>(x)) * 4;
        // The fourth byte is left out; bytes 255, 0, 0 become 0xFF0000.
        return (uint32_t{f[i]} << 16) | (uint32_t{f[i + 1]} << 8) | f[i + 2];
    }
};

// Drops the lowest byte of the pixel, so that the result compares with the same six-digit colours
// as ScreenRgb.
uint32_t Rgb(const engine::Texture& t, int x, int y) { return t.GetPixel(x, y) >> 8; }

TEST_F(WindowedEngineTest, ACameraPaintsAModelIntoATextureThatOutlivesIt) {
    // far from everything, as the portraits are taken
    GameObject* cameraObject = GameObject::Create("PortraitCamera");
    cameraObject->transform()->SetPosition({999, 999, 999});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->backgroundColor = Color(0, 0, 1, 1);
    camera->targetTexture = engine::RenderTexture::Create(256, 256, 0);
    GameObject* model = GameObject::Create("Model");
    // Three units in front of the camera: the sphere covers the middle of the picture and leaves
    // its corners to the blue background.
    model->transform()->SetPosition({999, 999, 1002});
    model->AddComponent<engine::MeshFilter>()->mesh = engine::MeshShapes::Sphere(0.5f);
    model->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create(Color::red, engine::Material::Shading::Unlit));

    // This shared pointer, and the copy the painter captures, keep the texture alive after its
    // camera is destroyed.
    std::shared_ptr<engine::RenderTexture> picture = camera->targetTexture;
    // the interface shows the picture in the lower left corner, and a white quad clipped to a small square
    renderer->AddOverlayPainter(0, [picture](engine::Overlay2D& overlay) {
        engine::OverlayQuad portrait;
        portrait.texture = picture;
        portrait.corners[0] = {0, 0};
        portrait.corners[1] = {100, 0};
        portrait.corners[2] = {100, 100};
        portrait.corners[3] = {0, 100};
        overlay.AddQuad(portrait);
        // Only x and y from 300 to 340 pass the clip, although the white quad runs from 200 to
        // 500. Hence (320, 320) must be white below and (250, 250) must not.
        overlay.PushClipRect({300, 300, 40, 40});
        engine::OverlayQuad white;
        white.corners[0] = {200, 200};
        white.corners[1] = {500, 200};
        white.corners[2] = {500, 500};
        white.corners[3] = {200, 500};
        overlay.AddQuad(white);
        // Each push needs its pop, or the clip would stay on for quads added later.
        overlay.PopClipRect();
    });
    Frame();
    EXPECT_EQ(picture->renderedCount(), 1);
    EXPECT_EQ(Rgb(*picture, 128, 128), 0xFF0000u);
    EXPECT_EQ(Rgb(*picture, 2, 2), 0x0000FFu);
    // the screen: the picture at the bottom left (rows from the top), the clipped quad, the dark rest
    const int h = engine::Screen::height();
    // The row h - 50 lies 50 pixels above the bottom edge, the middle of the 100 pixel portrait; h
    // - 3 is near its corner, where the background shows.
    EXPECT_EQ(ScreenRgb(50, h - 50), 0xFF0000u);
    EXPECT_EQ(ScreenRgb(3, h - 3), 0x0000FFu);
    EXPECT_EQ(ScreenRgb(320, h - 320), 0xFFFFFFu);
    EXPECT_NE(ScreenRgb(250, h - 250), 0xFFFFFFu);

    engine::Destroy(cameraObject);
    Frame();  // the camera goes at the end of this frame
    // Counted only after the frame that removes the camera, as that frame may still have drawn the
    // picture once more.
    const int drawn = picture->renderedCount();
    Frame();
    Frame();
    EXPECT_EQ(picture->renderedCount(), drawn);
    EXPECT_EQ(Rgb(*picture, 128, 128), 0xFF0000u);
    EXPECT_EQ(ScreenRgb(50, h - 50), 0xFF0000u);
}

// Under a closed curtain (a plain opaque quad over the whole screen) the view of the scene is not
// drawn at all, a portrait still is, and what lies over the curtain shows; an open curtain lets the
// scene through again.
TEST_F(WindowedEngineTest, AClosedCurtainHidesTheSceneWithoutDrawingIt) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->AddComponent<engine::Camera>()->clearFlags = engine::Camera::ClearFlags::SolidColor;
    GameObject* model = GameObject::Create("Model");
    model->transform()->SetPosition({0, 0, 3});
    model->AddComponent<engine::MeshFilter>()->mesh = engine::MeshShapes::Sphere(0.5f);
    model->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create(Color::red, engine::Material::Shading::Unlit));
    GameObject* portraitCamera = GameObject::Create("PortraitCamera");
    portraitCamera->transform()->SetPosition({999, 999, 999});
    auto* portrait = portraitCamera->AddComponent<engine::Camera>();
    // This camera has its own target, so its rendered count tells whether it was drawn whatever
    // covers the screen.
    portrait->targetTexture = engine::RenderTexture::Create(64, 64, 0);

    float curtainAlpha = 1.0f;
    // The alpha is captured by reference, so a new value takes effect in the next frame. The
    // painter must not run once the test body has returned; TearDown steps no frame.
    renderer->AddOverlayPainter(0, [&curtainAlpha](engine::Overlay2D& overlay) {
        const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
        engine::OverlayQuad curtain;
        curtain.color = Color(0, 0, 1, curtainAlpha);
        // Reaches ten pixels past every edge, so that no border pixel is left uncovered.
        curtain.corners[0] = {-10, -10};
        curtain.corners[1] = {w + 10, -10};
        curtain.corners[2] = {w + 10, h + 10};
        curtain.corners[3] = {-10, h + 10};
        overlay.AddQuad(curtain);
        engine::OverlayQuad logo;
        logo.texture = engine::Texture::FromPixels(1, 1, {0, 255, 0, 255});
        logo.corners[0] = {0, 0};
        logo.corners[1] = {20, 0};
        logo.corners[2] = {20, 20};
        logo.corners[3] = {0, 20};
        // Added after the curtain and therefore painted over it.
        overlay.AddQuad(logo);
    });
    const int h = engine::Screen::height(), w = engine::Screen::width();
    Frame();
    EXPECT_EQ(portrait->targetTexture->renderedCount(), 1);
    const int closedDraws = renderer->drawCallsLastFrame();
    EXPECT_EQ(ScreenRgb(w / 2, h / 2), 0x0000FFu);
    EXPECT_EQ(ScreenRgb(5, h - 5), 0x00FF00u);

    curtainAlpha = 0.5f;  // opening: the scene shows through
    Frame();
    EXPECT_EQ(portrait->targetTexture->renderedCount(), 2);
    EXPECT_GE(renderer->drawCallsLastFrame(), closedDraws + 1) << "the main camera's model drawn again";
    const uint32_t middle = ScreenRgb(w / 2, h / 2);
    // Half of full red is about 128; the limit of 0x60, which is 96, leaves room for rounding and
    // blending.
    EXPECT_GT(middle >> 16, 0x60u) << std::hex << middle << ": the red model under the half-open curtain";
}

// The screen's view keeps a picture of what stands still and draws only what moves over it: what
// the window shows must be what a full drawing would show.
TEST_F(WindowedEngineTest, AModelMovingOverAStillSceneLeavesNoTraceAndStaysBehindWhatIsInFront) {
    GameObject* eye = GameObject::Create("Main Camera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->backgroundColor = Color::black;
    // Returns the object and its material together, so that a test can move or destroy the one and
    // recolour the other.
    const auto model = [](const char* name, glm::vec3 at, Color color) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::MeshFilter>()->mesh = engine::MeshShapes::Box(glm::vec3(1.0f));
        auto material = engine::Material::Create(color, engine::Material::Shading::Unlit);
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        return std::make_pair(go, material);
    };
    const auto [wall, wallMaterial] = model("Wall", {0, 0, 3}, Color::red);
    const auto [mover, moverMaterial] = model("Mover", {-1, 0, 5}, Color::green);
    const auto pixelAt = [&](glm::vec3 world) {
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        // With a height of 960, a point at y 0 from the bottom lands in row 959, the last one.
        return ScreenRgb(static_cast<int>(p.x), engine::Screen::height() - 1 - static_cast<int>(p.y));
    };
    // The mover is one unit wide and first spans x from -1.5 to -0.5, so left falls on it, and
    // right does once it stands at x 1. Seen from the camera, left is at 1.2 / 5 = 0.24 and the
    // wall's near edge at 0.5 / 2.5 = 0.2, so the wall doesn't cover it.
    const glm::vec3 left(-1.2f, 0, 5), right(1.2f, 0, 5), middle(0, 0, 3);

    // Several frames at rest, so that the scene counts as still before the draw calls are checked.
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_EQ(pixelAt(left), 0x00FF00u);
    Frame();
    EXPECT_EQ(renderer->drawCallsLastFrame(), 0) << "a frame at rest shows the kept picture";

    // Moved in two frames running. The draw count read below is that of the second, when the model
    // is already in motion.
    mover->transform()->SetPosition({0.9f, 0, 5});
    Frame();
    mover->transform()->SetPosition({1, 0, 5});
    Frame();
    EXPECT_EQ(pixelAt(left), 0x000000u) << "no trace where it was";
    EXPECT_EQ(pixelAt(right), 0x00FF00u);
    EXPECT_EQ(renderer->drawCallsLastFrame(), 1) << "only the moving model drawn";

    mover->transform()->SetPosition({0, 0, 5});
    Frame();
    // The mover is drawn later than the wall's kept picture, yet must not paint over it: depth has
    // to decide, not the order of drawing.
    EXPECT_EQ(pixelAt(middle), 0xFF0000u) << "behind the still wall";

    // Only the colour changes and nothing moves, so watching positions alone would leave the old
    // red on the screen.
    wallMaterial->SetColor(Color::blue);
    Frame();
    EXPECT_EQ(pixelAt(middle), 0x0000FFu) << "a still model that changes is drawn again";

    engine::Destroy(wall);
    Frame();
    // The wall goes at the end of the first frame; the second is the first one drawn without it
    // and uncovers the green mover.
    Frame();
    EXPECT_EQ(pixelAt(middle), 0x00FF00u) << "a model gone leaves the picture";
}

TEST_F(WindowedEngineTest, AnInterfaceQuadMovingOverAStillSceneIsMendedWhereItWasAndWhereItIs) {
    GameObject* eye = GameObject::Create("Main Camera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->backgroundColor = Color::black;
    GameObject* model = GameObject::Create("Model");
    model->transform()->SetPosition({0, 0, 3});
    model->AddComponent<engine::MeshFilter>()->mesh = engine::MeshShapes::Box(glm::vec3(1.0f));
    model->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create(Color::red, engine::Material::Shading::Unlit));
    // Read by the painter through a reference, so assigning it moves the quad in the next frame.
    glm::vec2 at(100, 100);  // the quad's lower left corner, window pixels from the bottom left
    renderer->AddOverlayPainter(0, [&at](engine::Overlay2D& overlay) {
        engine::OverlayQuad quad;
        quad.color = Color::green;
        quad.corners[0] = at;
        quad.corners[1] = at + glm::vec2(40, 0);
        quad.corners[2] = at + glm::vec2(40, 40);
        quad.corners[3] = at + glm::vec2(0, 40);
        overlay.AddQuad(quad);
    });
    const int w = engine::Screen::width(), h = engine::Screen::height();
    const auto pixelAt = [&](glm::vec2 p) { return ScreenRgb(static_cast<int>(p.x), h - 1 - static_cast<int>(p.y)); };
    const glm::vec2 middle(w / 2, h / 2);

    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_EQ(pixelAt({120, 120}), 0x00FF00u);
    // The quad now spans x from 300 to 340. The samples at 120 and 320 are the centres of its old
    // and new places.
    at = {300, 100};
    Frame();
    EXPECT_EQ(pixelAt({120, 120}), 0x000000u) << "no trace where it was";
    EXPECT_EQ(pixelAt({320, 120}), 0x00FF00u);
    // The count covers the whole frame, so drawing the model again would raise it above one.
    EXPECT_EQ(renderer->drawCallsLastFrame(), 1) << "no model drawn again for a quad that moved";

    // Half of the quad's 40 pixels is taken off each way to centre it on the model.
    at = middle - glm::vec2(20, 20);
    Frame();
    EXPECT_EQ(pixelAt(middle), 0x00FF00u) << "over the model";
    at = {300, 100};
    Frame();
    // Mending with the background colour alone would leave a black hole in the model here.
    EXPECT_EQ(pixelAt(middle), 0xFF0000u) << "the model again where the quad was";
    EXPECT_EQ(pixelAt({320, 120}), 0x00FF00u);
}

TEST_F(WindowedEngineTest, AnInterfaceAloneOrUnderACurtainIsMendedWhereItChanged) {
    bool curtain = false;
    glm::vec2 at(100, 100);
    renderer->AddOverlayPainter(0, [&](engine::Overlay2D& overlay) {
        // Builds an upright rectangle from its lower left and upper right corners, going round the
        // edge in order.
        const auto quad = [&overlay](glm::vec2 from, glm::vec2 to, Color color) {
            engine::OverlayQuad q;
            q.color = color;
            q.corners[0] = from;
            q.corners[1] = {to.x, from.y};
            q.corners[2] = to;
            q.corners[3] = {from.x, to.y};
            overlay.AddQuad(q);
        };
        const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
        // Added first, so the green quad lies over the curtain.
        if (curtain) quad({-10, -10}, {w + 10, h + 10}, Color::blue);
        quad(at, at + glm::vec2(40, 40), Color::green);
    });
    const int h = engine::Screen::height();
    const auto pixelAt = [&](glm::vec2 p) { return ScreenRgb(static_cast<int>(p.x), h - 1 - static_cast<int>(p.y)); };
    // No camera exists in this test. The first pass has the interface alone, the second puts the
    // curtain under it.
    for (const bool closed : {false, true}) {
        curtain = closed;
        // The pass before left the quad at 300, so it is put back first.
        at = {100, 100};
        // The second frame repeats the first unchanged, so the move below starts from a picture at
        // rest.
        Frame();
        Frame();
        EXPECT_EQ(pixelAt({120, 120}), 0x00FF00u) << "curtain " << closed;
        // Taken from the screen and not fixed, because without a curtain the test sets no colour
        // for the ground. The place the quad leaves must later match it.
        const uint32_t ground = pixelAt({320, 120});
        EXPECT_NE(ground, 0x00FF00u);
        if (closed) {
            EXPECT_EQ(ground, 0x0000FFu) << "the curtain's own colour around the quad";
        }
        at = {300, 100};
        Frame();
        EXPECT_EQ(pixelAt({120, 120}), ground) << "no trace where it was, curtain " << closed;
        EXPECT_EQ(pixelAt({320, 120}), 0x00FF00u) << "curtain " << closed;
    }
}

TEST_F(WindowedEngineTest, TheScreenFollowsTheWindowSize) {
    EXPECT_EQ(engine::Screen::width(), 540);
    EXPECT_EQ(engine::Screen::height(), 960);
    SDL_SetWindowSize(window->handle(), 360, 640);
    // The new size arrives with a later window event, so frames are stepped until it shows, at
    // most 50 times with 10 milliseconds between them.
    for (int i = 0; i < 50 && engine::Screen::width() != 360; ++i) {
        SDL_Delay(10);
        Frame();
    }
    EXPECT_EQ(engine::Screen::width(), 360);
    EXPECT_EQ(engine::Screen::height(), 640);
    // One more frame makes sure that the kept picture was drawn after the size had changed.
    Frame();
    EXPECT_EQ(renderer->lastFrameWidth(), 360);
}

// Mesa's software renderer draws every sample on the processor: the window there has one a pixel.
TEST_F(WindowedEngineTest, OnASoftwareRendererTheWindowDrawsOneSampleAPixel) {
    // Needs a current GL context, which the window opened in SetUp provides.
    const std::string name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (name.find("llvmpipe") == std::string::npos && name.find("softpipe") == std::string::npos)
        GTEST_SKIP() << "not a software renderer: " << name;
    // Starts at -1, so a query that writes nothing can't pass for the expected 0.
    GLint samples = -1;
    glGetIntegerv(GL_SAMPLES, &samples);
    // GL reports 0 samples for a framebuffer without multisampling, which means one sample a
    // pixel.
    EXPECT_EQ(samples, 0) << name;
}

// Counts the saves and still passes each one on to the memory store, so its behaviour stays the
// same.
class CountingStore : public engine::MemoryStore {
public:
    int saves = 0;
    void Save() override {
        ++saves;
        MemoryStore::Save();
    }
};

TEST_F(WindowedEngineTest, LosingFocusFlushesTheStoreAndClosingQuits) {
    CountingStore store;
    // The store is a local of this test and is handed over by address, so it must be withdrawn
    // before the body ends.
    engine::SetPrefs(&store);
    int seen = 0;
    window->OnEvent.Add([&](const SDL_Event& e) {
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ++seen;
    });
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Names the window the event belongs to, as SDL does for real window events.
    focus.window.windowID = SDL_GetWindowID(window->handle());
    SDL_PushEvent(&focus);
    // A pushed event only waits in SDL's queue; stepping a frame is what handles it.
    Frame();
    EXPECT_EQ(store.saves, 1);
    EXPECT_EQ(seen, 1);
    // Losing focus saves but must not end the game; only the quit event below may do that.
    EXPECT_FALSE(engine->quitRequested());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Frame();
    EXPECT_TRUE(engine->quitRequested());
    // Clears the pointer while the store still exists, so that TearDown doesn't run with a
    // dangling one.
    engine::SetPrefs(nullptr);
}

}  // namespace
