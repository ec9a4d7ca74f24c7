/*
 * Awake hides the parts by zeroing their scale; StartAnimation appends a scale tween per part to
 * one sequence, so they grow in turn.
 */
#include "foundation/ScanLaser.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

void ScanLaser::Awake() {
    for (engine::Transform* part : {leg.Get(), box.Get(), head.Get()})
        if (part) part->SetLocalScale(glm::vec3(0.0f));
}

void ScanLaser::StartAnimation(float time) {
    engine::Sequence sequence = engine::Sequence::Create();
    const struct {
        engine::Transform* part;
        glm::vec3 target;
        float coef;
    } steps[] = {{leg.Get(), legTargetScale, legAnimTimeCoef}, {box.Get(), boxTargetScale, boxAnimTimeCoef}, {head.Get(), headTargetScale, headAnimTimeCoef}};
    // A missing part takes no time. Coefficients 0.5, 0.25 and 0.25 with time 2 take 1, 0.5 and
    // 0.5 seconds.
    for (const auto& step : steps)
        if (step.part) sequence.Append(engine::DOScale(step.part, step.target, step.coef * time));
    sequence.SetTarget(static_cast<const engine::Object*>(this));
}
