#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// A picture for images: a texture (or a part of one) and the border a sliced image keeps unstretched.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    // the part of the texture in pixels, from its bottom-left corner
    Rect rect;
    // left, bottom, right, top in pixels
    glm::vec4 border{0.0f};

    // The whole texture as a sprite.
    static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture> texture, glm::vec4 border = glm::vec4(0.0f));
    // the texture coordinates of the sprite's part
    Rect uvRect() const;
};

}  // namespace engine::ui
