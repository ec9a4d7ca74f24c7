/*
 * Stores colours and floats in maps by property name; main colour, alpha and emission are entries
 * like the others.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material() : Material(Color(1.0f, 1.0f, 1.0f, 1.0f)) {}

Material::Material(const Color& color, Shading shadingKind) : shading(shadingKind) {
    SetColor(color);
    SetEmission(Color(0.0f, 0.0f, 0.0f, 0.0f));
}

std::shared_ptr<Material> Material::Create(const Color& color, Shading shading) {
    return std::make_shared<Material>(color, shading);
}

// Copies the property maps, but the texture itself stays shared with the original.
std::shared_ptr<Material> Material::Clone() const { return std::make_shared<Material>(*this); }

void Material::SetAlpha(float alpha) {
    Color c = color();
    c.a = alpha;
    SetColor(c);
}

float Material::GetFloat(const std::string& name) const {
    // Uses find so that reading adds no entry, which would turn HasFloat true.
    const auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

Color Material::GetColor(const std::string& name) const {
    const auto it = colors_.find(name);
    return it == colors_.end() ? Color(0.0f, 0.0f, 0.0f, 0.0f) : it->second;
}

}  // namespace engine
