#pragma once
#include <map>

#include "characters/InventoryItemData.h"
#include "characters/model/CharacterAnimations.h"
#include "characters/model/ItemModels.h"
#include "characters/model/ModelRecipe.h"

namespace model {

// Builds every kind's models from the recipes: the shelf model, a body and two hand models per
// texture kind (recoloured by the texture's palette and topped with its detail), and the shot.
class ModelKit {
public:
    ModelKit(const ModelRecipes& recipes, const CharacterAnimations& animations);
    // a kit of ready-made models (tests, stand-in models)
    explicit ModelKit(std::map<ItemType, ItemModels> models) : models_(std::move(models)) {}

    // the models of an item's kind; empty models for a kind without a recipe
    const ItemModels& Models(ItemType kind) const;
    const ItemModels& Models(const InventoryItemData& item) const { return Models(item.type); }

    // the game's kit, from the default recipes and animations
    static const ModelKit& Default();

private:
    std::map<ItemType, ItemModels> models_;
};

}  // namespace model
