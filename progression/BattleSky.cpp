#include "progression/BattleSky.h"

void BattleSky::Start() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    camera_ = camera;
    previousTop_ = camera->skyTopColor;
    previousHorizon_ = camera->skyHorizonColor;
    camera->skyTopColor = skyTopColor;
    camera->skyHorizonColor = skyHorizonColor;
}

void BattleSky::OnDestroy() {
    // the camera outlives the environment when the level keeps it
    if (!camera_) return;
    camera_->skyTopColor = previousTop_;
    camera_->skyHorizonColor = previousHorizon_;
}
