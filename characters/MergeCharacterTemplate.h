#pragma once
#include <string>

#include "characters/AnimationController.h"
#include "characters/AnimationHeightFix.h"
#include "characters/MergeCharacter.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/VisibleCatcher.h"

// The character template an editor would have made: the holder with its animation driver, a
// kinematic body and the fix that sets it on the ground (the "Ground" layer), and under it the
// model holder with the catcher that tells when the model is in view. `Setup` then puts the model
// together under the holder.
template <class C = MergeCharacter>
C* CreateMergeCharacter(const std::string& name, engine::Transform* parent = nullptr) {
    engine::BuildScope build;
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    root->AddComponent<AnimationController>();
    root->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    root->AddComponent<AnimationHeightFix>()->groundLayer = engine::LayerMask::GetMask({"Ground"});
    auto* character = root->AddComponent<C>();
    engine::GameObject* model = engine::GameObject::Create("Model", root->transform());
    character->modelParrent = model->transform();
    model->AddComponent<VisibleCatcher>()->includeChildren = true;
    return character;
}
