#pragma once
#include <memory>

#include "engine/core/Engine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/AsyncOperation.h"

namespace engine::ui {
class Slider;
}

// The simpler boot controller: a slider that follows the load, no SDK wait and no curtain.
class LoadingPagePanel : public engine::Component {
public:
    float m_LoadingTimeFactor = 1.0f;  // progress units per second
    engine::AnimationCurve m_LoadingCurve;
    engine::Ref<engine::ui::Slider> loadingBar;
    float endLoad = 0.0f;
    std::shared_ptr<engine::AsyncOperation> async_AsyncMessage;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine LoadMainScene();
};
