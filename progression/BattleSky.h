#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"

// An environment's sky: the battle camera shows its gradient while the environment is loaded.
class BattleSky : public engine::Component {
public:
    engine::Color skyTopColor;
    engine::Color skyHorizonColor;

    void Set(const engine::Color& top, const engine::Color& horizon) {
        skyTopColor = top;
        skyHorizonColor = horizon;
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Camera> camera_;
    engine::Color previousTop_, previousHorizon_;
};
