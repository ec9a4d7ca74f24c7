#pragma once
// Private to engine/navigation: the Detour objects behind a NavMesh.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/navigation/NavMesh.h"

namespace engine {

// polygon flag of every walkable polygon; the query filter asks for it
inline constexpr unsigned short kWalkablePolyFlag = 1;

struct NavMesh::Detour {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;

    ~Detour() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
    // the nearest polygon within the box around the point
    dtPolyRef Nearest(const glm::vec3& point, const glm::vec3& halfExtents, glm::vec3& nearest) const {
        dtPolyRef ref = 0;
        float out[3] = {point.x, point.y, point.z};
        const float center[3] = {point.x, point.y, point.z};
        const float extents[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
        if (dtStatusFailed(query->findNearestPoly(center, extents, &filter, &ref, out)) || !ref) return 0;
        nearest = {out[0], out[1], out[2]};
        return ref;
    }
};

}  // namespace engine
