/*
 * Bakes triangle meshes into a navigation mesh and answers position queries on it. Bake voxelises
 * the sources with Recast, shrinks the walkable area by the agent's radius, traces it into
 * polygons and packs those into one data block that Detour loads. The finished object keeps the
 * build settings, since IsOnMesh derives its tolerance from them. A failing step of Bake returns
 * null with a message in error; the queries rely on a mesh that Bake has completed.
 */
#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/navigation/NavMeshDetour.h"

namespace engine {

namespace {

// Recast's intermediate results, freed whichever step fails.
struct RecastBuild {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polys = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    // Bake can return with only some of these allocated; the rcFree functions accept null, so one
    // destructor serves every exit.
    ~RecastBuild() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

// Turns world units into the whole cells Recast counts in, rounding the agent's limits to the
// cautious side. With cells 0.25 wide and high, a height of 1.9 needs ceil(7.6) = 8 cells and a
// radius of 0.6 becomes ceil(2.4) = 3, but a climb of 0.4 becomes floor(1.6) = 1. Areas are
// divided by the cell's area, so 20 gives 320 cells.
rcConfig MakeConfig(const NavMeshBuildSettings& s, const glm::vec3& min, const glm::vec3& max) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = static_cast<int>(20.0f / (cfg.cs * cfg.cs));
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = 6.0f * cfg.cs;
    cfg.detailSampleMaxError = cfg.ch;
    // room above the highest triangle for an agent to stand
    const float bmin[3] = {min.x, min.y, min.z};
    const float bmax[3] = {max.x, max.y + s.agentHeight, max.z};
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

}  // namespace

NavMesh::NavMesh() : detour_(std::make_unique<Detour>()) {}
NavMesh::~NavMesh() = default;

std::shared_ptr<NavMesh> NavMesh::Bake(const std::vector<NavMeshBuildSource>& sources,
                                       const NavMeshBuildSettings& settings, std::string& error) {
    error.clear();
    glm::vec3 min(0.0f), max(0.0f);
    bool any = false;
    for (const NavMeshBuildSource& source : sources)
        for (const glm::vec3& v : source.vertices) {
            // The first vertex replaces the zero start values; otherwise the box would always
            // stretch to the origin.
            min = any ? glm::min(min, v) : v;
            max = any ? glm::max(max, v) : v;
            any = true;
        }
    if (!any) {
        error = "navigation bake: no geometry to bake";
        return nullptr;
    }

    rcContext context(false);
    rcConfig cfg = MakeConfig(settings, min, max);
    RecastBuild build;
    build.solid = rcAllocHeightfield();
    if (!build.solid || !rcCreateHeightfield(&context, *build.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "navigation bake: could not make the height field";
        return nullptr;
    }
    for (const NavMeshBuildSource& source : sources) {
        // Whole triples only: 7 indices make 2 triangles and the last index is ignored.
        const int triangles = static_cast<int>(source.indices.size() / 3);
        if (triangles == 0 || source.vertices.empty()) continue;
        std::vector<float> verts;
        verts.reserve(source.vertices.size() * 3);
        for (const glm::vec3& v : source.vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
        std::vector<int> tris(source.indices.begin(), source.indices.begin() + triangles * 3);
        const int vertexCount = static_cast<int>(source.vertices.size());
        // Recast does not check indices against the vertex count, so a bad one must be caught
        // before it reads out of bounds.
        if (std::any_of(tris.begin(), tris.end(), [vertexCount](int i) { return i < 0 || i >= vertexCount; })) {
            error = "navigation bake: a triangle names a missing vertex";
            return nullptr;
        }
        // A source that is not walkable is still rasterised, with its triangles in the null area:
        // it blocks agents without offering a surface.
        std::vector<unsigned char> areas(static_cast<std::size_t>(triangles), RC_NULL_AREA);
        if (source.walkable)
            rcMarkWalkableTriangles(&context, cfg.walkableSlopeAngle, verts.data(), vertexCount, tris.data(), triangles,
                                    areas.data());
        if (!rcRasterizeTriangles(&context, verts.data(), vertexCount, tris.data(), areas.data(), triangles, *build.solid,
                                  cfg.walkableClimb)) {
            error = "navigation bake: could not rasterise the geometry";
            return nullptr;
        }
    }
    // Order matters: the first filter makes low obstacles within climbing reach walkable, and the
    // next two then remove ledges and spans without enough headroom.
    rcFilterLowHangingWalkableObstacles(&context, cfg.walkableClimb, *build.solid);
    rcFilterLedgeSpans(&context, cfg.walkableHeight, cfg.walkableClimb, *build.solid);
    rcFilterWalkableLowHeightSpans(&context, cfg.walkableHeight, *build.solid);

    build.compact = rcAllocCompactHeightfield();
    build.contours = rcAllocContourSet();
    build.polys = rcAllocPolyMesh();
    build.detail = rcAllocPolyMeshDetail();
    // The || chain runs the steps in order and stops at the first failure. Erosion must precede
    // the distance field, or regions would reach right up to the walls, and rcBuildRegions needs
    // that field.
    if (!build.compact || !build.contours || !build.polys || !build.detail ||
        !rcBuildCompactHeightfield(&context, cfg.walkableHeight, cfg.walkableClimb, *build.solid, *build.compact) ||
        !rcErodeWalkableArea(&context, cfg.walkableRadius, *build.compact) ||
        !rcBuildDistanceField(&context, *build.compact) ||
        !rcBuildRegions(&context, *build.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea) ||
        !rcBuildContours(&context, *build.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *build.contours) ||
        !rcBuildPolyMesh(&context, *build.contours, cfg.maxVertsPerPoly, *build.polys) ||
        !rcBuildPolyMeshDetail(&context, *build.polys, *build.compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *build.detail)) {
        error = "navigation bake: the walkable surface could not be built";
        return nullptr;
    }
    if (build.polys->npolys == 0) {
        error = "navigation bake: nothing is walkable";
        return nullptr;
    }
    // The query filter set up below accepts only polygons that carry kWalkablePolyFlag. Recast
    // leaves the flags at zero, so without this loop no query would find anything.
    for (int i = 0; i < build.polys->npolys; ++i)
        if (build.polys->areas[i] == RC_WALKABLE_AREA) build.polys->flags[i] = kWalkablePolyFlag;

    dtNavMeshCreateParams params{};
    params.verts = build.polys->verts;
    params.vertCount = build.polys->nverts;
    params.polys = build.polys->polys;
    params.polyAreas = build.polys->areas;
    params.polyFlags = build.polys->flags;
    params.polyCount = build.polys->npolys;
    params.nvp = build.polys->nvp;
    params.detailMeshes = build.detail->meshes;
    params.detailVerts = build.detail->verts;
    params.detailVertsCount = build.detail->nverts;
    params.detailTris = build.detail->tris;
    params.detailTriCount = build.detail->ntris;
    // World units here, unlike the cell counts of the same names in cfg.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, build.polys->bmin);
    rcVcopy(params.bmax, build.polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        error = "navigation bake: Detour refused the polygons";
        return nullptr;
    }

    std::shared_ptr<NavMesh> navMesh(new NavMesh());
    navMesh->settings_ = settings;
    Detour& detour = *navMesh->detour_;
    detour.mesh = dtAllocNavMesh();
    detour.query = dtAllocNavMeshQuery();
    // DT_TILE_FREE_DATA hands data to the mesh only when init succeeds; on failure it still
    // belongs to this function and is freed here.
    if (!detour.mesh || dtStatusFailed(detour.mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        error = "navigation bake: Detour could not load the mesh";
        return nullptr;
    }
    if (!detour.query || dtStatusFailed(detour.query->init(detour.mesh, 2048))) {
        error = "navigation bake: Detour could not make the query";
        return nullptr;
    }
    detour.filter.setIncludeFlags(kWalkablePolyFlag);
    detour.filter.setExcludeFlags(0);
    return navMesh;
}

// Writes hit on success only. The reach is given per axis and so spans a box, whose corners lie
// beyond maxDistance: with 1, a point off by 0.9 in both x and z is about 1.27 away and is
// rejected.
bool NavMesh::SamplePosition(const glm::vec3& point, float maxDistance, glm::vec3& hit) const {
    glm::vec3 nearest;
    if (!detour_->Nearest(point, glm::vec3(maxDistance), nearest)) return false;
    if (glm::distance(nearest, point) > maxDistance) return false;
    hit = nearest;
    return true;
}

bool NavMesh::IsOnMesh(const glm::vec3& point) const {
    glm::vec3 nearest;
    const float tolerance = settings_.cellHeight * 2.0f + settings_.agentClimb;
    if (!detour_->Nearest(point, glm::vec3(settings_.cellSize, tolerance, settings_.cellSize), nearest)) return false;
    return std::abs(nearest.x - point.x) < 1e-3f && std::abs(nearest.z - point.z) < 1e-3f &&
           std::abs(nearest.y - point.y) <= tolerance;
}

int NavMesh::polygonCount() const {
    const dtNavMesh* mesh = detour_->mesh;
    int count = 0;
    // getMaxTiles counts slots, not tiles in use; an empty slot has no header.
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh->getTile(i);
        if (tile && tile->header) count += tile->header->polyCount;
    }
    return count;
}

}  // namespace engine
