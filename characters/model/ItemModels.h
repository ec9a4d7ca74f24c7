#pragma once
#include <vector>

#include "characters/ItemType.h"
#include "engine/core/Engine.h"

namespace model {

// One variant of a model, for the texture kind that picks it.
struct TypeModel {
    ItemType type = ItemType::None;
    engine::Prefab model;
};

// The models an item carries for its three uses, and the shelf model of the item itself.
struct ItemModels {
    engine::Prefab itemModel;
    std::vector<TypeModel> bodyModel;       // when the item is a character's body
    std::vector<TypeModel> leftHandModel;   // when the item is a character's weapon
    std::vector<TypeModel> rightHandModel;
    engine::Prefab bulletModel;             // the shot of a ranged weapon

    // The variant for the texture kind: the first entry of that kind with a model, else the
    // first entry's model; empty when the list is.
    engine::Prefab GetMainModel(ItemType textureKind) const { return Pick(bodyModel, textureKind); }
    engine::Prefab GetLeftHandModel(ItemType textureKind) const { return Pick(leftHandModel, textureKind); }
    engine::Prefab GetRightHandModel(ItemType textureKind) const { return Pick(rightHandModel, textureKind); }

    static engine::Prefab Pick(const std::vector<TypeModel>& variants, ItemType textureKind);
};

}  // namespace model
