#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

// Switches a model renderer between its colour texture and its grey one (an item nobody owns).
class MonoTextureEnabler : public engine::Component {
public:
    std::shared_ptr<engine::Texture> colorTexture;
    std::shared_ptr<engine::Texture> monoTexture;
    std::vector<std::shared_ptr<engine::Material>> workMaterial;

    void EnableMono();
    void DisableMono();

    // Gives a renderer of a single-coloured model part its two textures: the part's colour and
    // its grey, drawn on a white material, so that the swap greys it out.
    static MonoTextureEnabler* AddTo(engine::GameObject* renderer);

protected:
    void Awake() override;

private:
    void SetTexture(const std::shared_ptr<engine::Texture>& texture);
};
