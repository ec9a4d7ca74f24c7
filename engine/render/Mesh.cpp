/*
 * Grows boxes point by point, finds a mesh's index ranges and caches its bounds until the version
 * changes.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

void Bounds::Encapsulate(const glm::vec3& p) {
    if (empty) {
        min = max = p;
        empty = false;
        return;
    }
    min = glm::min(min, p);
    max = glm::max(max, p);
}

void Bounds::Encapsulate(const Bounds& other) {
    if (other.empty) return;
    Encapsulate(other.min);
    Encapsulate(other.max);
}

Bounds Bounds::Transformed(const glm::mat4& m) const {
    Bounds out;
    if (empty) return out;
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the sides: i = 5 takes max x, min y and max z.
        const glm::vec3 corner((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z);
        out.Encapsulate(glm::vec3(m * glm::vec4(corner, 1.0f)));
    }
    return out;
}

SubMesh Mesh::GetSubMesh(int index) const {
    if (submeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
    // An index out of range gets the nearest submesh: with 3 of them, -1 gives the first and 9 the
    // last.
    return submeshes[std::clamp(index, 0, static_cast<int>(submeshes.size()) - 1)];
}

Bounds Mesh::bounds() const {
    if (boundsVersion_ != version_) {
        bounds_ = Bounds();
        for (const Vertex& v : vertices) bounds_.Encapsulate(v.position);
        boundsVersion_ = version_;
    }
    return bounds_;
}

}  // namespace engine
