/*
 * Picks a model variant by texture kind; the first entry of that kind ends the search, model or
 * not.
 */
#include "characters/model/ItemModels.h"

namespace model {

engine::Prefab ItemModels::Pick(const std::vector<TypeModel>& variants, ItemType textureKind) {
    if (variants.empty()) return {};
    for (const TypeModel& variant : variants)
        if (variant.type == textureKind) return variant.model ? variant.model : variants.front().model;
    return variants.front().model;
}

}  // namespace model
