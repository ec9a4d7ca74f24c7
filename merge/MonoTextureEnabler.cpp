/*
 * Builds one-pixel textures in a part's colour and in a matching grey, and swaps them on the
 * renderer's materials. AddTo prepares both textures and starts the part in colour; EnableMono and
 * DisableMono then pass one or the other to SetTexture, which works on the material list that
 * Awake took from the renderer.
 */
#include "merge/MonoTextureEnabler.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace {

// Adding a half rounds to the nearest step: 0.5 becomes 127.5, then 128, while 1.0 stays at 255.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// one 1 x 1 texture per colour, shared by every part of that colour
std::shared_ptr<engine::Texture> SolidTexture(const engine::Color& c) {
    // Weak pointers keep the cache from holding textures alive; once the last user of a colour is
    // gone, the next request builds it again under the same key.
    static std::map<std::tuple<std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t>, std::weak_ptr<engine::Texture>> cache;
    const auto key = std::make_tuple(Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    if (auto texture = cache[key].lock()) return texture;
    auto texture = engine::Texture::FromPixels(1, 1, {std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key)});
    cache[key] = texture;
    return texture;
}

}  // namespace

void MonoTextureEnabler::Awake() {
    if (auto* renderer = gameObject()->GetComponent<engine::MeshRenderer>()) workMaterial = renderer->materials();
}

void MonoTextureEnabler::EnableMono() { SetTexture(monoTexture); }

void MonoTextureEnabler::DisableMono() { SetTexture(colorTexture); }

void MonoTextureEnabler::SetTexture(const std::shared_ptr<engine::Texture>& texture) {
    for (const auto& material : workMaterial)
        if (material) material->SetTexture(texture);
}

MonoTextureEnabler* MonoTextureEnabler::AddTo(engine::GameObject* go) {
    auto* renderer = go->GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->sharedMaterial()) return nullptr;
    // The weights below add up to one, so the grey runs from 0.35 for black to 0.85 for white.
    const engine::Color color = renderer->sharedMaterial()->color();
    // a soft grey of the part's own brightness
    const float grey = 0.35f + 0.5f * (0.299f * color.r + 0.587f * color.g + 0.114f * color.b);
    auto* enabler = go->AddComponent<MonoTextureEnabler>();
    enabler->colorTexture = SolidTexture(color);
    enabler->monoTexture = SolidTexture(engine::Color(grey, grey, grey, color.a));
    for (const auto& material : renderer->materials()) {
        // White lets the texture's own colour show untinted.
        material->SetColor(engine::Color(1.0f, 1.0f, 1.0f, color.a));
        material->SetTexture(enabler->colorTexture);
    }
    return enabler;
}
