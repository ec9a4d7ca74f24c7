#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/scene/AsyncOperation.h"
#include "foundation/FaderBottleAnimation.h"
#include "services/GamePerformanceManager.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// The boot controller: announces the start, reads the channel, loads the main scene behind a fake
// progress bar and hands over once the international SDK is up and the bottle curtain has closed.
class LoadingSceneController : public engine::Component {
public:
    std::vector<float> loadingStopPoint;          // fill levels the bar pauses at, in order
    float loadingMoveTiime = 0.2f;                // each fill step and the wait after it
    glm::vec2 loadingStopPointWaitTine{0.0f, 0.0f};  // range of the pause at a stop point
    engine::Ref<engine::ui::Text> loadingText;
    engine::Ref<engine::ui::Image> loadingFillImage;
    engine::Ref<FaderBottleAnimation> fadeAnim;
    std::string sceneLoadName;
    std::string loadingTextLocCode;
    GamePerformanceManager gamePerformanceManager;
    std::shared_ptr<engine::AsyncOperation> sceneLoading;
    // seconds of real time the boot waits for the international SDK before it goes on without it
    float sdkInitTimeout = 10.0f;

    // The first steps of every boot controller: the loading statistic, the channel, the log.
    static void AnnounceBoot();
    // The home-screen report once the boot scene has handed over.
    static void ReportHomeScreen();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Loading();
    engine::Routine LoadingLabel();
    bool SdkReady(double waitStart);

    bool curtainClosed_ = false;
};
