#pragma once
#include <initializer_list>
#include <string>

namespace engine {

// Named physics layers (0..31) and masks of them. An object's layer is GameObject::layer(); a mask
// has bit n set for layer n. Layer 0 is "Default"; scenes name the others they use.
struct LayerMask {
    static constexpr int kLayerCount = 32;
    static constexpr int Everything = ~0;

    // Gives a layer a name (a scene builder's job, once per run); an empty name frees it.
    static void SetLayerName(int layer, const std::string& name);
    // The layer of that name, or -1.
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string> names);
    static int Of(int layer) { return layer >= 0 && layer < kLayerCount ? (1 << layer) : 0; }
    static bool Contains(int mask, int layer) { return (mask & Of(layer)) != 0; }
};

}  // namespace engine
