/*
 * Creates a scene object per part recipe, taking its mesh and material from caches that last for
 * the whole run. Spheres, cylinders and cones share one unit mesh per shape and get their size
 * from the object's scale; the other shapes have the size built into the mesh and keep a scale of
 * 1. Since the resources are shared, editing the mesh or material of one built object also shows
 * on others that use it.
 */
#include "characters/model/ModelBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"

namespace model {

namespace {

using Shape = PartRecipe::Shape;

// a round blade with teeth, facing +z
std::shared_ptr<engine::Mesh> SawBlade(float radius, float depth) {
    constexpr int kTeeth = 14;
    std::vector<glm::vec2> outline;
    // Points alternate between tooth tip and notch: 14 teeth give 28 points about 12.9 degrees
    // apart, even ones at the full radius and odd ones at 0.82 of it.
    for (int i = 0; i < kTeeth * 2; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / (kTeeth * 2);
        const float r = (i % 2 == 0) ? radius : radius * 0.82f;
        outline.emplace_back(r * std::cos(angle), r * std::sin(angle));
    }
    return engine::MeshShapes::Extrude(outline, depth);
}

// The mesh of a shape; spheres, cylinders and cones are unit meshes that the part's scale stretches.
std::shared_ptr<engine::Mesh> MeshFor(const PartRecipe& part, glm::vec3& scale) {
    static std::map<std::string, std::shared_ptr<engine::Mesh>> cache;
    scale = glm::vec3(1.0f);
    // The key is the shape's number, followed by the size only where the mesh has it built in: a 1
    // by 2 by 1 box adds ":1,2,1", while spheres of different sizes share one key.
    std::ostringstream key;
    key << static_cast<int>(part.shape);
    switch (part.shape) {
        case Shape::Sphere:
        case Shape::Cylinder:
        case Shape::Cone: scale = part.size; break;
        default: key << ':' << part.size.x << ',' << part.size.y << ',' << part.size.z;
    }
    // A new key inserts a null entry, and the reference lets the switch below fill the cache in
    // place.
    auto& mesh = cache[key.str()];
    if (mesh) return mesh;
    const glm::vec3 s = part.size;
    switch (part.shape) {
        case Shape::Box: mesh = engine::MeshShapes::Box(s); break;
        // The corner radius follows the shortest side, so a 0.8 by 0.4 by 1.2 box is rounded by
        // 0.1.
        case Shape::RoundedBox: mesh = engine::MeshShapes::RoundedBox(s, 0.25f * std::min({s.x, s.y, s.z})); break;
        case Shape::Sphere: mesh = engine::MeshShapes::Sphere(0.5f, 16, 12); break;
        case Shape::Cylinder: mesh = engine::MeshShapes::Cylinder(0.5f, 1.0f, 18); break;
        case Shape::Cone: mesh = engine::MeshShapes::Cone(0.5f, 1.0f, 18); break;
        // The length never drops below the diameter: a size of x 0.5 and y 0.3 gives radius 0.25
        // and length 0.5.
        case Shape::Capsule: mesh = engine::MeshShapes::Capsule(0.5f * s.x, std::max(s.y, s.x), 14, 5); break;
        case Shape::Saw: mesh = SawBlade(0.5f * s.x, s.z); break;
    }
    return mesh;
}

// Colours with the same hex text share one material.
std::shared_ptr<engine::Material> MaterialFor(const engine::Color& color) {
    static std::map<std::string, std::shared_ptr<engine::Material>> cache;
    auto& material = cache[color.ToHex()];
    if (!material) material = engine::Material::Create(color);
    return material;
}

const char* ShapeName(Shape shape) {
    switch (shape) {
        case Shape::Box: return "Box";
        case Shape::RoundedBox: return "RoundedBox";
        case Shape::Sphere: return "Sphere";
        case Shape::Cylinder: return "Cylinder";
        case Shape::Cone: return "Cone";
        case Shape::Capsule: return "Capsule";
        case Shape::Saw: return "Saw";
    }
    return "Part";
}

}  // namespace

engine::GameObject* ModelBuilder::Group(const std::string& name, engine::Transform* parent,
                                        const glm::vec3& localPosition) {
    engine::GameObject* group = engine::GameObject::Create(name, parent);
    group->transform()->SetLocalPosition(localPosition);
    return group;
}

std::vector<engine::GameObject*> ModelBuilder::BuildParts(engine::Transform* parent, const std::vector<PartRecipe>& parts,
                                                          const Palette& palette, bool mirrorX) {
    std::vector<engine::GameObject*> built;
    for (const PartRecipe& part : parts) {
        engine::GameObject* go = engine::GameObject::Create(ShapeName(part.shape), parent);
        glm::vec3 scale;
        go->AddComponent<engine::MeshFilter>()->mesh = MeshFor(part, scale);
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(MaterialFor(palette.Resolve(part.color)));
        // Only position and rotation are mirrored; the scale stays positive. That is enough
        // because each shape is its own mirror image across x. A part at (0.2, 0, 0.1) turned (10,
        // 20, 30) lands at (-0.2, 0, 0.1) turned (10, -20, -30).
        const glm::vec3 mirror = mirrorX ? glm::vec3(-1.0f, 1.0f, 1.0f) : glm::vec3(1.0f);
        go->transform()->SetLocalPosition(part.at * mirror);
        // mirroring across x turns the other way about y and z
        go->transform()->SetLocalEulerAngles(mirrorX ? glm::vec3(part.rot.x, -part.rot.y, -part.rot.z) : part.rot);
        go->transform()->SetLocalScale(scale);
        // Entry i of the result is part i of the recipe, which the pulse lookup in BuildKindShape
        // depends on.
        built.push_back(go);
    }
    return built;
}

void ModelBuilder::BuildEyes(engine::Transform* parent, const EyesRecipe& eyes) {
    const Palette none;
    for (const float side : {-1.0f, 1.0f}) {
        const glm::vec3 at(side * eyes.gap, eyes.y, eyes.z);
        // The pupil is pushed forward so that it shows through the white: at size 0.2 the white
        // reaches 0.06 ahead of its centre, the pupil 0.044 + 0.04 = 0.084.
        const float s = eyes.size;
        BuildParts(parent,
                   {PartRecipe{Shape::Sphere, {s, s * 1.15f, s * 0.6f}, at, {}, "#FFFFFF"},
                    PartRecipe{Shape::Sphere, {s * 0.55f, s * 0.65f, s * 0.4f}, at + glm::vec3(0, 0, s * 0.22f), {}, "#1A1A22"}},
                   none);
    }
}

}  // namespace model
