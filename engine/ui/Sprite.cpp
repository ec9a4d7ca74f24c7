/*
 * Builds a sprite over a whole texture and converts its pixel rectangle to texture coordinates.
 */
#include "engine/ui/Sprite.h"

namespace engine::ui {

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture> texture, glm::vec4 border) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    // The size must be read before the texture pointer is moved away below.
    sprite->rect = {0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    sprite->texture = std::move(texture);
    sprite->border = border;
    return sprite;
}

Rect Sprite::uvRect() const {
    // Without a usable size, the whole texture is addressed rather than dividing by zero.
    if (!texture || texture->width() == 0 || texture->height() == 0) return {0.0f, 0.0f, 1.0f, 1.0f};
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace engine::ui
