/*
 * Numbers contexts and queues released names, so that a resource can be destroyed without calling
 * GL itself.
 */
#include "engine/render/GpuHandle.h"

namespace engine {

namespace {
uint32_t g_liveContext = 0;
uint32_t g_lastContext = 0;
std::vector<gpu::Released> g_released;
}  // namespace

void GpuHandle::Release() {
    // Names from a context that has gone are dropped: in the live one the same numbers may belong
    // to other objects.
    if (IsLive()) g_released.push_back({kind, {ids[0], ids[1], ids[2], ids[3]}});
    for (uint32_t& id : ids) id = 0;
    version = 0;
    context = 0;
    kind = None;
}

bool GpuHandle::IsLive() const { return kind != None && context != 0 && context == g_liveContext; }

namespace gpu {

uint32_t LiveContext() { return g_liveContext; }

uint32_t BeginContext() {
    // Counts from 1, as 0 means none.
    g_liveContext = ++g_lastContext;
    g_released.clear();
    return g_liveContext;
}

void EndContext() {
    g_liveContext = 0;
    g_released.clear();
}

std::vector<Released> TakeReleased() {
    std::vector<Released> out;
    out.swap(g_released);
    return out;
}

}  // namespace gpu
}  // namespace engine
