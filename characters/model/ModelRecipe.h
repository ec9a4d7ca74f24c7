#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "characters/ItemType.h"
#include "engine/math/Color.h"

namespace model {

// One primitive of a model: its shape, size, place, turn and colour. The colour is a palette role
// ("main", "accent", "detail"), which the texture item recolours, or a fixed "#RRGGBB".
struct PartRecipe {
    enum class Shape { Box, RoundedBox, Sphere, Cylinder, Cone, Capsule, Saw };
    Shape shape = Shape::Box;
    glm::vec3 size{1.0f};
    glm::vec3 at{0.0f};
    glm::vec3 rot{0.0f};
    std::string color = "main";
};

// The three colours a kind paints with, and gives to others when it is their texture.
struct Palette {
    engine::Color main, accent, detail;
    // a role's colour, or the fixed colour the text names
    engine::Color Resolve(const std::string& color) const;
};

// A breathing part: blend shape 0 of body part `part` squashes it to `scale` and back.
struct PulseRecipe {
    int part = 0;
    glm::vec3 scale{1.05f, 0.93f, 1.05f};
    float time = 0.6f;
};

struct EyesRecipe {
    float y = 0.9f, z = 0.4f, gap = 0.2f, size = 0.14f;
};

// Everything one kind looks like: as a body, as a weapon, as a projectile and as the small detail
// it adds to other models when it is their texture.
struct KindRecipe {
    ItemType kind = ItemType::None;
    Palette palette;
    std::vector<PartRecipe> body;
    std::vector<PartRecipe> tail;  // swinging parts of the body
    std::optional<EyesRecipe> eyes;
    std::optional<PulseRecipe> pulse;
    glm::vec3 shoulders{0.55f, 0.6f, 0.05f};  // right hand point; the left one mirrors it
    glm::vec3 top{0.0f, 1.2f, 0.0f};          // where a texture's detail sits
    bool feet = true;
    std::vector<PartRecipe> weapon;  // held in the right hand, pointing forward
    bool twoHanded = false;          // the left hand holds a copy too
    std::optional<glm::vec3> muzzle; // ranged weapons: where shots leave the weapon
    std::vector<PartRecipe> bullet;
    std::vector<PartRecipe> topper;
};

// The recipes of every kind, read from data/models/kinds.json.
struct ModelRecipes {
    std::vector<KindRecipe> kinds;
    std::string error;  // empty when the file was read

    bool ok() const { return error.empty(); }
    // nullptr for a kind without a recipe
    const KindRecipe* Find(ItemType kind) const;

    static ModelRecipes Parse(const std::string& text);
    static ModelRecipes Load(const std::string& path);
    // the game's recipes, read once from the data folder
    static const ModelRecipes& Default();
};

}  // namespace model

namespace model {
// A file of the game's data folder (platform::DefaultDataDir).
std::string DataPath(const std::string& file);
}  // namespace model
