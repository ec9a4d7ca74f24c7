/*
 * Turns the JSON text of the model recipes into KindRecipe values and finds them by kind. Default
 * runs Load once; Load reads the file and hands its text to Parse, which builds each entry of
 * "kinds" through ReadKindRecipe and the small readers above it. Those readers report bad input by
 * throwing, and Parse turns the exception into the error text, so callers test ok() instead of
 * catching. A failed result holds no recipes, so Find then gives nullptr for every kind.
 */
#include "characters/model/ModelRecipe.h"

#include "engine/json/Json.h"
#include "engine/text/Format.h"
#include "platform/DataFolder.h"

namespace model {

std::string DataPath(const std::string& file) { return platform::DefaultDataDir() + "/" + file; }

// Role names match exactly, case included; other text goes to FromHex as a fixed colour.
engine::Color Palette::Resolve(const std::string& color) const {
    if (color == "main") return main;
    if (color == "accent") return accent;
    if (color == "detail") return detail;
    return engine::Color::FromHex(color);
}

// The pointer leads into `kinds`, so it lasts only while that vector is unchanged. If a kind is
// listed twice, the first entry wins.
const KindRecipe* ModelRecipes::Find(ItemType kind) const {
    for (const KindRecipe& recipe : kinds)
        if (recipe.kind == kind) return &recipe;
    return nullptr;
}

namespace {

using engine::JsonValue;

// A missing key keeps the fallback, but a key that is present must hold exactly three values: [1,
// 2] throws.
glm::vec3 ReadVec3(const JsonValue& j, const char* key, glm::vec3 fallback) {
    if (!j.contains(key)) return fallback;
    const JsonValue& v = j.at(key);
    if (!v.is_array() || v.size() != 3) throw std::runtime_error(std::string("'") + key + "' must be [x, y, z]");
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

PartRecipe::Shape ReadShape(const std::string& text) {
    using Shape = PartRecipe::Shape;
    if (text == "box") return Shape::Box;
    if (text == "rbox") return Shape::RoundedBox;
    if (text == "sphere") return Shape::Sphere;
    if (text == "cylinder") return Shape::Cylinder;
    if (text == "cone") return Shape::Cone;
    if (text == "capsule") return Shape::Capsule;
    if (text == "saw") return Shape::Saw;
    throw std::runtime_error("unknown shape '" + text + "'");
}

// Only "shape" is required. The other fields pass the part's own default as the fallback, so a
// part with just a shape is white-space free to write and gets size 1, no offset, no turn and the
// "main" colour.
std::vector<PartRecipe> ReadParts(const JsonValue& kind, const char* key) {
    std::vector<PartRecipe> parts;
    if (!kind.contains(key)) return parts;
    for (const JsonValue& p : kind.at(key)) {
        PartRecipe part;
        part.shape = ReadShape(p.at("shape").get<std::string>());
        part.size = ReadVec3(p, "size", part.size);
        part.at = ReadVec3(p, "at", part.at);
        part.rot = ReadVec3(p, "rot", part.rot);
        part.color = p.value("color", part.color);
        parts.push_back(part);
    }
    return parts;
}

// Value 0 is never tried, so a recipe can't be written for it by name.
ItemType ReadKind(const std::string& name) {
    for (int value = 1; value <= ItemTypeCount; ++value)
        if (ItemTypeName(static_cast<ItemType>(value)) == name) return static_cast<ItemType>(value);
    throw std::runtime_error("unknown kind '" + name + "'");
}

KindRecipe ReadKindRecipe(const JsonValue& j) {
    KindRecipe recipe;
    recipe.kind = ReadKind(j.at("kind").get<std::string>());
    const JsonValue& palette = j.at("palette");
    recipe.palette.main = engine::Color::FromHex(palette.at("main").get<std::string>());
    recipe.palette.accent = engine::Color::FromHex(palette.at("accent").get<std::string>());
    recipe.palette.detail = engine::Color::FromHex(palette.at("detail").get<std::string>());
    recipe.body = ReadParts(j, "body");
    recipe.tail = ReadParts(j, "tail");
    if (j.contains("eyes")) {
        const JsonValue& e = j.at("eyes");
        EyesRecipe eyes;
        eyes.y = e.value("y", eyes.y);
        eyes.z = e.value("z", eyes.z);
        eyes.gap = e.value("gap", eyes.gap);
        eyes.size = e.value("size", eyes.size);
        recipe.eyes = eyes;
    }
    if (j.contains("pulse")) {
        const JsonValue& p = j.at("pulse");
        PulseRecipe pulse;
        pulse.part = p.value("part", pulse.part);
        pulse.scale = ReadVec3(p, "scale", pulse.scale);
        pulse.time = p.value("time", pulse.time);
        // `part` indexes the body list, so the body must be read before this check. With three
        // body parts, 0 to 2 pass and 3 throws.
        if (pulse.part < 0 || pulse.part >= static_cast<int>(recipe.body.size()))
            throw std::runtime_error("pulse names no body part");
        recipe.pulse = pulse;
    }
    recipe.shoulders = ReadVec3(j, "shoulders", recipe.shoulders);
    recipe.top = ReadVec3(j, "top", recipe.top);
    recipe.feet = j.value("feet", true);
    recipe.weapon = ReadParts(j, "weapon");
    recipe.twoHanded = j.value("twoHanded", false);
    // The optional stays empty without the key, which keeps "no muzzle" apart from a muzzle at the
    // origin.
    if (j.contains("muzzle")) recipe.muzzle = ReadVec3(j, "muzzle", {});
    recipe.bullet = ReadParts(j, "bullet");
    recipe.topper = ReadParts(j, "topper");
    // Body and weapon are the two lists a kind must have; tail, bullet and topper may be empty.
    if (recipe.body.empty()) throw std::runtime_error("has no body parts");
    if (recipe.weapon.empty()) throw std::runtime_error("has no weapon parts");
    return recipe;
}

}  // namespace

ModelRecipes ModelRecipes::Parse(const std::string& text) {
    ModelRecipes recipes;
    JsonValue root;
    if (std::string error = engine::ParseJson(text, root); !error.empty()) {
        recipes.error = error;
        return recipes;
    }
    std::size_t index = 0;
    try {
        for (const JsonValue& kind : root.at("kinds")) {
            recipes.kinds.push_back(ReadKindRecipe(kind));
            // Counted only after an entry is read, so on a throw the index names the entry that
            // failed: if the third one throws, the error starts with "kinds[2]".
            ++index;
        }
    } catch (const std::exception& e) {
        // One bad entry discards those already read, so a result is either complete or empty.
        recipes.kinds.clear();
        recipes.error = "kinds[" + std::to_string(index) + "]: " + e.what();
    }
    return recipes;
}

ModelRecipes ModelRecipes::Load(const std::string& path) {
    std::string error;
    const std::string text = engine::ReadTextFile(path, error);
    if (!error.empty()) {
        ModelRecipes recipes;
        recipes.error = error;
        return recipes;
    }
    ModelRecipes recipes = Parse(text);
    if (!recipes.ok()) recipes.error = path + ": " + recipes.error;
    return recipes;
}

const ModelRecipes& ModelRecipes::Default() {
    // The static is filled on the first call and kept for the whole run, a failed load included.
    static const ModelRecipes recipes = Load(DataPath("models/kinds.json"));
    return recipes;
}

}  // namespace model
