#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "characters/model/BlendShape.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"

// Moves blend shape 0 of a part back and forth between two weights for as long as it lives.
class BlendShapeAnimator : public engine::Component {
public:
    engine::Ref<model::BlendShape> target;  // the object's own when not set
    std::vector<int> targetBlendshapeIndex;  // kept for the model data; shape 0 is the one driven
    float moveTime = 0.5f;                   // seconds per half cycle
    engine::Ease moveCurva = engine::Ease::InOutSine;
    glm::vec2 shapeMinMaxValue{0.0f, 100.0f};

protected:
    void Start() override;

private:
    engine::Routine Loop();
    void MoveTo(float weight);
};
