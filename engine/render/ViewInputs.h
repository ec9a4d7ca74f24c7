#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Color.h"

namespace engine {

// What a draw, or a whole view, is drawn from, as plain words: equal inputs draw the same pixels.
class ViewInputs {
public:
    void Clear() { words_.clear(); }
    void Add(std::uint64_t word) { words_.push_back(word); }
    void Add(float value);
    void Add(const void* identity) { Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(identity))); }
    void Add(const glm::vec2& v);
    void Add(const glm::vec3& v);
    void Add(const glm::mat4& m);
    void Add(const Color& c);
    bool operator==(const ViewInputs&) const = default;

private:
    std::vector<std::uint64_t> words_;
};

}  // namespace engine
