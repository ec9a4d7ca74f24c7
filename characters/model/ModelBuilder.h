#pragma once
#include <string>
#include <vector>

#include "characters/model/ModelRecipe.h"
#include "engine/core/GameObject.h"

namespace model {

// Turns part recipes into scene objects with meshes and materials. Meshes and materials are
// shared between models of the same shape and colour.
struct ModelBuilder {
    // One object per part under parent, coloured through the palette; mirrorX mirrors the parts
    // (a left hand's copy of a right-hand weapon). Returns the created objects in order.
    static std::vector<engine::GameObject*> BuildParts(engine::Transform* parent, const std::vector<PartRecipe>& parts,
                                                       const Palette& palette, bool mirrorX = false);
    // An empty object placed under parent.
    static engine::GameObject* Group(const std::string& name, engine::Transform* parent,
                                     const glm::vec3& localPosition = glm::vec3(0.0f));
    // Two eyes, white with dark pupils, looking forward.
    static void BuildEyes(engine::Transform* parent, const EyesRecipe& eyes);
};

}  // namespace model
