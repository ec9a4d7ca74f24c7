/*
 * Keeps the 32 layer names in one table, built on first use and shared by all callers. Lookups by
 * name scan it from layer 0 up, so the lower of two layers with the same name is found.
 */
#include "engine/physics/LayerMask.h"

#include <array>

namespace engine {

namespace {
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        n[0] = "Default";
        return n;
    }();
    return names;
}
}  // namespace

void LayerMask::SetLayerName(int layer, const std::string& name) {
    if (layer >= 0 && layer < kLayerCount) Names()[static_cast<std::size_t>(layer)] = name;
}

int LayerMask::NameToLayer(const std::string& name) {
    // Unnamed layers hold empty strings, so an empty name would match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (Names()[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < kLayerCount ? Names()[static_cast<std::size_t>(layer)] : std::string();
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
    int mask = 0;
    for (const std::string& name : names) mask |= Of(NameToLayer(name));
    return mask;
}

}  // namespace engine
