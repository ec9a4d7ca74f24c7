/*
 * Builds triangle meshes for boxes, round solids and extruded outlines, and joins finished meshes
 * into one. The round solids describe a profile that AddLathe turns about +Y, with AddDisc closing
 * flat ends; the two boxes pass coordinate samples and a vertex function to AddBoxFaces; Extrude
 * cuts its caps with Triangulate. The helpers that fill a mesh append to it and offset their
 * indices by the vertex count found on entry, so several can work on one mesh in turn. Vertices
 * are doubled where normals or texture coordinates must break, such as at a cylinder's rim.
 */
#include "engine/render/MeshShapes.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

constexpr float kPi = glm::pi<float>();

// One ring of a surface of revolution: distance from the axis, height and the normal in that plane.
struct ProfilePoint {
    // Exactly zero marks a ring on the axis, for which AddLathe leaves out the triangle without
    // area.
    float radius;
    float y;
    glm::vec2 normal;  // (outwards, up)
};

// Revolves the profile (listed top to bottom) about +Y.
void AddLathe(Mesh& mesh, const std::vector<ProfilePoint>& profile, int segments) {
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    const int rows = static_cast<int>(profile.size());
    for (int i = 0; i < rows; ++i) {
        const ProfilePoint& p = profile[i];
        // Runs to segments inclusive: the last column lies where the first does but has u = 1
        // instead of 0, so the texture closes without running backwards. 24 segments make 25
        // vertices per row.
        for (int j = 0; j <= segments; ++j) {
            const float theta = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
            const float s = std::sin(theta), c = std::cos(theta);
            Vertex v;
            v.position = {p.radius * s, p.y, p.radius * c};
            v.normal = glm::normalize(glm::vec3(p.normal.x * s, p.normal.y, p.normal.x * c));
            // v falls from 1 in the first row to 0 in the last, so a profile needs at least two
            // rows.
            v.uv = {static_cast<float>(j) / static_cast<float>(segments),
                    1.0f - static_cast<float>(i) / static_cast<float>(rows - 1)};
            mesh.vertices.push_back(v);
        }
    }
    const auto at = [&](int i, int j) { return base + static_cast<uint32_t>(i * (segments + 1) + j); };
    // Theta turns from +Z towards +X and rows go down, which makes upper left, lower left, lower
    // right counter-clockwise from outside. A profile listed bottom to top would turn the faces
    // inwards.
    for (int i = 0; i + 1 < rows; ++i) {
        for (int j = 0; j < segments; ++j) {
            // a ring on the axis (a pole or an apex) makes one of the two triangles empty
            if (profile[i + 1].radius > 0.0f) mesh.indices.insert(mesh.indices.end(), {at(i, j), at(i + 1, j), at(i + 1, j + 1)});
            if (profile[i].radius > 0.0f) mesh.indices.insert(mesh.indices.end(), {at(i, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    }
}

// A flat disc at height y facing up or down.
void AddDisc(Mesh& mesh, float radius, float y, bool facingUp, int segments) {
    const auto center = static_cast<uint32_t>(mesh.vertices.size());
    const glm::vec3 normal(0.0f, facingUp ? 1.0f : -1.0f, 0.0f);
    mesh.vertices.push_back({{0.0f, y, 0.0f}, normal, {0.5f, 0.5f}});
    for (int j = 0; j <= segments; ++j) {
        const float theta = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
        const float s = std::sin(theta), c = std::cos(theta);
        mesh.vertices.push_back({{radius * s, y, radius * c}, normal, {0.5f + 0.5f * s, 0.5f + 0.5f * c}});
    }
    for (int j = 0; j < segments; ++j) {
        const uint32_t a = center + 1 + static_cast<uint32_t>(j), b = a + 1;
        // Seen from above the rim runs counter-clockwise, so the lower disc swaps the last two
        // indices to face down.
        if (facingUp)
            mesh.indices.insert(mesh.indices.end(), {center, a, b});
        else
            mesh.indices.insert(mesh.indices.end(), {center, b, a});
    }
}

// The six faces of a box, each a grid over the given coordinates per axis; `surface` turns a point of
// the box's face (and the face's normal) into the vertex.
template <class Surface>
void AddBoxFaces(Mesh& mesh, const glm::vec3& halfSize, const std::vector<float> (&samples)[3], Surface&& surface) {
    // The fixed axis and its side, then the axes the grid runs along. A sign of -1 walks the
    // samples mirrored, so each sample list must be symmetric about zero. In the first row of the
    // table u is -Z and v is +Y, whose cross product is +X.
    struct Face {
        int normalAxis;
        float sign;
        int uAxis, vAxis;
        float uSign, vSign;
    };
    // u x v = normal, so the grid's quads turn counter-clockwise seen from outside
    static constexpr Face faces[6] = {
        {0, 1.0f, 2, 1, -1.0f, 1.0f}, {0, -1.0f, 2, 1, 1.0f, 1.0f}, {1, 1.0f, 0, 2, 1.0f, -1.0f},
        {1, -1.0f, 0, 2, 1.0f, 1.0f}, {2, 1.0f, 0, 1, 1.0f, 1.0f},  {2, -1.0f, 0, 1, -1.0f, 1.0f},
    };
    for (const Face& f : faces) {
        const auto base = static_cast<uint32_t>(mesh.vertices.size());
        const std::vector<float>& us = samples[f.uAxis];
        const std::vector<float>& vs = samples[f.vAxis];
        const int nu = static_cast<int>(us.size()), nv = static_cast<int>(vs.size());
        glm::vec3 normal(0.0f);
        normal[f.normalAxis] = f.sign;
        for (int j = 0; j < nv; ++j) {
            for (int i = 0; i < nu; ++i) {
                glm::vec3 p(0.0f);
                p[f.normalAxis] = f.sign * halfSize[f.normalAxis];
                p[f.uAxis] = f.uSign * us[i];
                p[f.vAxis] = f.vSign * vs[j];
                Vertex v = surface(p, normal);
                // Overwrites the uv that surface returned. Both axes need at least two samples, or
                // these divide by zero.
                v.uv = {static_cast<float>(i) / static_cast<float>(nu - 1), static_cast<float>(j) / static_cast<float>(nv - 1)};
                mesh.vertices.push_back(v);
            }
        }
        const auto at = [&](int i, int j) { return base + static_cast<uint32_t>(j * nu + i); };
        for (int j = 0; j + 1 < nv; ++j)
            for (int i = 0; i + 1 < nu; ++i)
                mesh.indices.insert(mesh.indices.end(),
                                    {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i, j + 1)});
    }
}

// Half the shoelace sum, positive for a counter-clockwise outline: the unit square (0,0), (1,0),
// (1,1), (0,1) sums to 2 and gives 1.
float SignedArea(const std::vector<glm::vec2>& poly) {
    float area = 0.0f;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const glm::vec2& a = poly[i];
        const glm::vec2& b = poly[(i + 1) % poly.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

float Cross(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Needs a, b, c counter-clockwise. Points on an edge count as inside, so Triangulate cuts no ear
// that touches another corner.
bool InsideTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Ear clipping of a counter-clockwise polygon into triangles of its point indices.
std::vector<uint32_t> Triangulate(const std::vector<glm::vec2>& poly) {
    std::vector<uint32_t> remaining(poly.size());
    for (uint32_t i = 0; i < remaining.size(); ++i) remaining[i] = i;
    std::vector<uint32_t> out;
    // Each pass cuts one ear and removes its tip. Five points lose two ears here, and the fan
    // after the loop adds the last triangle, making n - 2 = 3 in all.
    while (remaining.size() > 3) {
        const std::size_t n = remaining.size();
        bool clipped = false;
        for (std::size_t k = 0; k < n && !clipped; ++k) {
            const uint32_t ia = remaining[(k + n - 1) % n], ib = remaining[k], ic = remaining[(k + 1) % n];
            const glm::vec2 &a = poly[ia], &b = poly[ib], &c = poly[ic];
            if (Cross(a, b, c) <= 0.0f) continue;  // a reflex corner is no ear
            bool empty = true;
            for (uint32_t other : remaining)
                if (other != ia && other != ib && other != ic && InsideTriangle(poly[other], a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(k));
            clipped = true;
        }
        // only collinear or crossing points are left: fan the rest rather than loop forever
        if (!clipped) break;
    }
    for (std::size_t k = 1; k + 1 < remaining.size(); ++k) out.insert(out.end(), {remaining[0], remaining[k], remaining[k + 1]});
    return out;
}

}  // namespace

// Two samples per axis make one quad per face: 24 vertices and 12 triangles.
std::shared_ptr<Mesh> MeshShapes::Box(const glm::vec3& size) {
    auto mesh = std::make_shared<Mesh>();
    const glm::vec3 half = size * 0.5f;
    const std::vector<float> samples[3] = {{-half.x, half.x}, {-half.y, half.y}, {-half.z, half.z}};
    AddBoxFaces(*mesh, half, samples, [](const glm::vec3& p, const glm::vec3& n) { return Vertex{p, n, {}}; });
    return mesh;
}

// Lays the grid on the sharp box, then places each point at the radius from its nearest point on
// the inner box.
std::shared_ptr<Mesh> MeshShapes::RoundedBox(const glm::vec3& size, float radius, int cornerSegments) {
    const glm::vec3 half = size * 0.5f;
    // A larger radius would make inner negative. At the limit inner shrinks to zero on the
    // smallest side, and a cube becomes a sphere.
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    if (radius <= 0.0f) return Box(size);
    cornerSegments = std::max(cornerSegments, 1);
    const glm::vec3 inner = half - glm::vec3(radius);
    // Along each axis: the flat part's two ends, and towards each edge the points whose normals
    // turn in equal steps up to 45 degrees, where the neighbouring face takes over.
    std::vector<float> samples[3];
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<float> side;
        // With half 1, radius 0.4 and two segments, side is 1, 0.766, 0.6. It runs inwards, so its
        // negation is already ascending and the positive half is read backwards: -1, -0.766, -0.6,
        // 0.6, 0.766, 1.
        for (int k = cornerSegments; k >= 0; --k)
            side.push_back(inner[axis] + radius * std::tan(0.25f * kPi * static_cast<float>(k) / static_cast<float>(cornerSegments)));
        for (float s : side) samples[axis].push_back(-s);
        for (auto it = side.rbegin(); it != side.rend(); ++it) samples[axis].push_back(*it);
    }
    auto mesh = std::make_shared<Mesh>();
    AddBoxFaces(*mesh, half, samples, [&](const glm::vec3& p, const glm::vec3& faceNormal) {
        // Over the flat part p differs from core along one axis, near an edge along two and near a
        // corner along three, so n blends from the face normal to a rounded direction.
        // Neighbouring faces reach the same position and normal, up to rounding, at their common
        // edge.
        const glm::vec3 core = glm::clamp(p, -inner, inner);
        const glm::vec3 out = p - core;
        const float length = glm::length(out);
        const glm::vec3 n = length > 1e-6f ? out / length : faceNormal;
        return Vertex{core + n * radius, n, {}};
    });
    return mesh;
}

std::shared_ptr<Mesh> MeshShapes::Sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= rings; ++i) {
        const float phi = kPi * static_cast<float>(i) / static_cast<float>(rings);
        // AddLathe tests radius > 0, and the sine of a float close to pi need not be exactly zero.
        const float s = i == rings ? 0.0f : std::sin(phi);  // exact poles
        profile.push_back({radius * s, radius * std::cos(phi), {s, std::cos(phi)}});
    }
    auto mesh = std::make_shared<Mesh>();
    AddLathe(*mesh, profile, segments);
    return mesh;
}

std::shared_ptr<Mesh> MeshShapes::Capsule(float radius, float height, int segments, int capRings) {
    segments = std::max(segments, 3);
    capRings = std::max(capRings, 1);
    // Distance of each cap's centre from the origin: radius 0.5 and height 2 give 0.5. A height
    // below the diameter gives 0, a sphere.
    const float offset = std::max(height * 0.5f - radius, 0.0f);
    std::vector<ProfilePoint> profile;
    // Phi runs from 0 to 90 degrees about the upper centre, then from 90 to 180 about the lower.
    // Both passes emit a ring at 90, and the strip between those two is the straight wall.
    for (int hemisphere = 0; hemisphere < 2; ++hemisphere) {
        const float centerY = hemisphere == 0 ? offset : -offset;
        for (int i = 0; i <= capRings; ++i) {
            const float phi = 0.5f * kPi * (static_cast<float>(hemisphere) + static_cast<float>(i) / static_cast<float>(capRings));
            const bool pole = hemisphere == 1 && i == capRings;
            const float s = pole ? 0.0f : std::sin(phi);
            profile.push_back({radius * s, centerY + radius * std::cos(phi), {s, std::cos(phi)}});
        }
    }
    auto mesh = std::make_shared<Mesh>();
    AddLathe(*mesh, profile, segments);
    return mesh;
}

std::shared_ptr<Mesh> MeshShapes::Cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    auto mesh = std::make_shared<Mesh>();
    AddLathe(*mesh, {{radius, h, {1.0f, 0.0f}}, {radius, -h, {1.0f, 0.0f}}}, segments);
    AddDisc(*mesh, radius, h, true, segments);
    AddDisc(*mesh, radius, -h, false, segments);
    return mesh;
}

std::shared_ptr<Mesh> MeshShapes::Cone(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    // Perpendicular to the side, which drops by height while moving out by radius: radius 3 and
    // height 4 give (0.8, 0.6).
    const glm::vec2 slope = glm::normalize(glm::vec2(height, radius));
    auto mesh = std::make_shared<Mesh>();
    AddLathe(*mesh, {{0.0f, h, slope}, {radius, -h, slope}}, segments);
    AddDisc(*mesh, radius, -h, false, segments);
    return mesh;
}

std::shared_ptr<Mesh> MeshShapes::Extrude(const std::vector<glm::vec2>& outline, float depth) {
    auto mesh = std::make_shared<Mesh>();
    if (outline.size() < 3) return mesh;
    std::vector<glm::vec2> poly = outline;
    // Triangulate and the outward wall normals both rely on counter-clockwise order.
    if (SignedArea(poly) < 0.0f) std::reverse(poly.begin(), poly.end());
    const float h = depth * 0.5f;
    glm::vec2 lo = poly[0], hi = poly[0];
    for (const glm::vec2& p : poly) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const glm::vec2 extent = glm::max(hi - lo, glm::vec2(1e-6f));
    const auto n = static_cast<uint32_t>(poly.size());
    const std::vector<uint32_t> caps = Triangulate(poly);
    for (int side = 0; side < 2; ++side) {
        const bool front = side == 0;
        const auto base = static_cast<uint32_t>(mesh->vertices.size());
        for (const glm::vec2& p : poly)
            mesh->vertices.push_back({{p.x, p.y, front ? h : -h}, {0.0f, 0.0f, front ? 1.0f : -1.0f}, (p - lo) / extent});
        for (std::size_t t = 0; t < caps.size(); t += 3) {
            if (front)
                mesh->indices.insert(mesh->indices.end(), {base + caps[t], base + caps[t + 1], base + caps[t + 2]});
            else
                mesh->indices.insert(mesh->indices.end(), {base + caps[t], base + caps[t + 2], base + caps[t + 1]});
        }
    }
    for (uint32_t i = 0; i < n; ++i) {
        const glm::vec2 a = poly[i], b = poly[(i + 1) % n];
        const glm::vec2 edge = b - a;
        const float length = glm::length(edge);
        // Turning a counter-clockwise edge 90 degrees to the right points outwards: a bottom edge
        // (1, 0) gives (0, -1). Repeated points leave a wall without area, whose normal only has
        // to be valid.
        const glm::vec3 normal = length > 1e-6f ? glm::vec3(edge.y / length, -edge.x / length, 0.0f) : glm::vec3(0, 1, 0);
        const auto base = static_cast<uint32_t>(mesh->vertices.size());
        const float u0 = static_cast<float>(i) / static_cast<float>(n), u1 = static_cast<float>(i + 1) / static_cast<float>(n);
        mesh->vertices.push_back({{a.x, a.y, h}, normal, {u0, 1.0f}});
        mesh->vertices.push_back({{a.x, a.y, -h}, normal, {u0, 0.0f}});
        mesh->vertices.push_back({{b.x, b.y, -h}, normal, {u1, 0.0f}});
        mesh->vertices.push_back({{b.x, b.y, h}, normal, {u1, 1.0f}});
        mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return mesh;
}

std::shared_ptr<Mesh> MeshShapes::Merge(const std::vector<Part>& parts) {
    int submeshCount = 1;
    for (const Part& part : parts) submeshCount = std::max(submeshCount, part.submesh + 1);
    // Triangles are sorted by submesh first, because a SubMesh is one unbroken index range while
    // parts may come in any order.
    std::vector<std::vector<uint32_t>> buckets(static_cast<std::size_t>(submeshCount));
    auto mesh = std::make_shared<Mesh>();
    for (const Part& part : parts) {
        // A part skipped for its missing mesh was still counted above, so its submesh stays in the
        // result, empty if no other part fills it.
        if (!part.mesh || part.submesh < 0) continue;
        // The inverse transpose keeps normals perpendicular under uneven scaling: doubling X turns
        // (1, 1, 0) into (0.5, 1, 0) before normalizing.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.transform)));
        const bool mirrored = glm::determinant(glm::mat3(part.transform)) < 0.0f;
        const auto base = static_cast<uint32_t>(mesh->vertices.size());
        for (const Vertex& v : part.mesh->vertices) {
            Vertex moved = v;
            moved.position = glm::vec3(part.transform * glm::vec4(v.position, 1.0f));
            const glm::vec3 normal = normalMatrix * v.normal;
            moved.normal = glm::length(normal) > 1e-8f ? glm::normalize(normal) : v.normal;
            mesh->vertices.push_back(moved);
        }
        std::vector<uint32_t>& bucket = buckets[static_cast<std::size_t>(part.submesh)];
        const std::vector<uint32_t>& source = part.mesh->indices;
        // All of the part's indices go to one bucket whatever submeshes it had; a trailing
        // incomplete triple is dropped.
        for (std::size_t t = 0; t + 2 < source.size(); t += 3) {
            // a mirroring matrix turns the faces inside out unless the winding flips with it
            if (mirrored)
                bucket.insert(bucket.end(), {base + source[t], base + source[t + 2], base + source[t + 1]});
            else
                bucket.insert(bucket.end(), {base + source[t], base + source[t + 1], base + source[t + 2]});
        }
    }
    for (const auto& bucket : buckets) {
        mesh->submeshes.push_back({static_cast<uint32_t>(mesh->indices.size()), static_cast<uint32_t>(bucket.size())});
        mesh->indices.insert(mesh->indices.end(), bucket.begin(), bucket.end());
    }
    if (submeshCount == 1) mesh->submeshes.clear();
    return mesh;
}

}  // namespace engine
