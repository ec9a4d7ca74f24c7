#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// The graphics card's copy of a mesh or texture: object names, the data version uploaded and the
// context they belong to. Copies of a resource start without one; a handle from a context that
// has gone is treated as never uploaded.
struct GpuHandle {
    enum Kind : uint8_t { None, MeshBuffers, TextureImage, RenderTarget };

    uint32_t ids[4] = {0, 0, 0, 0};
    uint64_t version = 0;
    uint32_t context = 0;
    Kind kind = None;

    GpuHandle() = default;
    GpuHandle(const GpuHandle&) {}
    GpuHandle& operator=(const GpuHandle&) { return *this; }
    ~GpuHandle() { Release(); }

    // Queues the names for deletion by the context that made them and forgets them.
    void Release();
    // Whether the handle holds names of the live context.
    bool IsLive() const;
};

// The renderer's side: the live context (0 = none), and the names queued for deletion.
namespace gpu {
uint32_t LiveContext();
uint32_t BeginContext();  // a fresh context number
void EndContext();        // forgets every queued name: the context has gone with them
struct Released {
    GpuHandle::Kind kind;
    uint32_t ids[4];
};
// Names released since the last call.
std::vector<Released> TakeReleased();
}  // namespace gpu

}  // namespace engine
