#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/ContentVersion.h"
#include "engine/render/GpuHandle.h"

namespace engine {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
};

// An axis-aligned box; empty until something is added.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    bool empty = true;

    void Encapsulate(const glm::vec3& p);
    void Encapsulate(const Bounds& other);
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    // the box that holds this one after the matrix moved it
    Bounds Transformed(const glm::mat4& m) const;
};

// A range of the index list drawn with one material.
struct SubMesh {
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
};

// Triangles (counter-clockwise seen from the front) with normals and texture coordinates.
// Renderers share meshes through shared_ptr; the renderer uploads them when their version changes.
class Mesh {
public:
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    // empty means one submesh holding every index
    std::vector<SubMesh> submeshes;

    int subMeshCount() const { return submeshes.empty() ? 1 : static_cast<int>(submeshes.size()); }
    SubMesh GetSubMesh(int index) const;
    // kept until the next MarkChanged
    Bounds bounds() const;
    // Call after editing vertices or indices so the next frame uploads them again.
    void MarkChanged() { version_ = NextContentVersion(); }
    uint64_t version() const { return version_; }

    // renderer-side copy
    GpuHandle& gpu() const { return gpu_; }

private:
    uint64_t version_ = NextContentVersion();
    mutable Bounds bounds_;
    mutable uint64_t boundsVersion_ = 0;
    mutable GpuHandle gpu_;
};

}  // namespace engine
