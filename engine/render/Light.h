#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"

namespace engine {

// The sun: a directional light shining along its transform's +Z, and the scene's ambient colour.
// The renderer uses the newest active one, so a level's own sun outshines the main scene's.
class Light : public Component {
public:
    Color color{1.0f, 0.95f, 0.86f, 1.0f};
    float intensity = 0.65f;
    Color ambientColor{0.42f, 0.46f, 0.56f, 1.0f};
    // how dark the blob shadows are (0 none .. 1 black)
    float shadowStrength = 0.45f;

    glm::vec3 direction() const { return transform()->forward(); }

    // the newest active light, or null
    static Light* main();

protected:
    // a light shines while it is enabled on an active object
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
