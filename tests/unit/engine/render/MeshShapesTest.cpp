/*
 * Checks generated meshes by measuring them: counts, bounds, surface area, normals and winding. A
 * table of shapes runs through one parameterised test, while extruding, merging and bounds have
 * tests of their own. Shared helpers derive the measurements from the raw vertex and index arrays,
 * so they work on any triangle mesh. The index checks come before the winding check, which reads
 * vertices through those indices.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshShapes.h"

namespace {

using engine::Mesh;
using engine::MeshShapes;

// Takes t as the position of a triangle's first entry in the index array, not as a triangle
// number. The result is not normalised: its direction follows the winding and its length is twice
// the triangle's area, which SurfaceArea halves.
glm::vec3 FaceNormal(const Mesh& mesh, std::size_t t) {
    const glm::vec3 a = mesh.vertices[mesh.indices[t]].position;
    const glm::vec3 b = mesh.vertices[mesh.indices[t + 1]].position;
    const glm::vec3 c = mesh.vertices[mesh.indices[t + 2]].position;
    return glm::cross(b - a, c - a);
}

float SurfaceArea(const Mesh& mesh) {
    float area = 0.0f;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) area += 0.5f * glm::length(FaceNormal(mesh, t));
    return area;
}

// Every mesh: indices in range, unit normals, and each triangle faces the way its corners' normals do
// (counter-clockwise fronts), so back-face culling never eats a visible side.
void ExpectWellFormed(const Mesh& mesh) {
    // These two checks use ASSERT because the loops below would read outside the arrays if they
    // failed. A failure leaves only this helper, and the calling test carries on.
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (uint32_t index : mesh.indices) ASSERT_LT(index, mesh.vertices.size());
    for (const engine::Vertex& v : mesh.vertices) EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    int facingWrong = 0;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const glm::vec3 face = FaceNormal(mesh, t);
        // A triangle squeezed to almost no area has no reliable direction, so it is left out
        // instead of being counted as wrong.
        if (glm::length(face) < 1e-7f) continue;
        const glm::vec3 averaged = mesh.vertices[mesh.indices[t]].normal + mesh.vertices[mesh.indices[t + 1]].normal +
                                   mesh.vertices[mesh.indices[t + 2]].normal;
        // Only the sign matters, so the three normals are added without dividing by three.
        if (glm::dot(face, averaged) <= 0.0f) ++facingWrong;
    }
    EXPECT_EQ(facingWrong, 0);
}

// A convex shape round the origin: its normals all point away from its centre.
void ExpectNormalsPointOutwards(const Mesh& mesh) {
    // A vertex at the centre has no outward direction and is skipped. The slightly negative limit
    // allows for rounding.
    for (const engine::Vertex& v : mesh.vertices)
        if (glm::length(v.position) > 1e-4f) {
            EXPECT_GE(glm::dot(v.normal, v.position), -1e-4f);
        }
}

struct ShapeCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only characters
    // GoogleTest accepts there.
    std::string name;
    // Held as a function so that the mesh is built when its test runs, not when the table is set
    // up.
    std::function<std::shared_ptr<Mesh>()> make;
    // Counts include vertices repeated along edges and seams. A box has 6 faces * 4 corners = 24,
    // and the sphere 17 rows * 25 = 425, one more each way than its 16 rings and 24 segments.
    std::size_t vertices;
    // Three per triangle. The sphere has 16 bands of 24 quads at 6 indices each, but the two bands
    // at the poles need only one triangle per quad: 2304 - 144 = 2160, the same as 15 * 24 * 6.
    std::size_t indices;
    glm::vec3 halfExtent;  // bounds are centred on the origin
    float area;            // surface area, within 3 %
};

constexpr float kPi = 3.14159265f;

class MeshShapesTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(MeshShapesTest, CountsBoundsNormalsAndArea) {
    const ShapeCase& c = GetParam();
    const auto mesh = c.make();
    EXPECT_EQ(mesh->vertices.size(), c.vertices);
    EXPECT_EQ(mesh->indices.size(), c.indices);
    const engine::Bounds b = mesh->bounds();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(b.min[axis], -c.halfExtent[axis], 1e-4f) << "axis " << axis;
        EXPECT_NEAR(b.max[axis], c.halfExtent[axis], 1e-4f) << "axis " << axis;
    }
    // Flat facets inside a curved surface have a little less area than the formula for the true
    // shape, hence the 3 % margin. The last table entry asks for a radius of 5 on a box of size 2
    // and expects the area of a unit sphere, so the radius is limited to half the box.
    EXPECT_NEAR(SurfaceArea(*mesh), c.area, c.area * 0.03f);
    ExpectWellFormed(*mesh);
    ExpectNormalsPointOutwards(*mesh);
}

// segments 24, rings 16 (sphere), cap rings 8 (capsule) unless given
INSTANTIATE_TEST_SUITE_P(
    Shapes, MeshShapesTest,
    ::testing::Values(
        ShapeCase{"Box", [] { return MeshShapes::Box({2, 4, 6}); }, 24, 36, {1, 2, 3}, 2 * (8 + 12 + 24)},
        ShapeCase{"Sphere", [] { return MeshShapes::Sphere(1.0f); }, 17 * 25, (16 - 1) * 24 * 6, {1, 1, 1}, 4 * kPi},
        ShapeCase{"Cylinder", [] { return MeshShapes::Cylinder(1.0f, 2.0f); }, 2 * 25 + 2 * 26, 24 * 6 + 2 * 24 * 3, {1, 1, 1},
                  2 * kPi * 2 + 2 * kPi},
        ShapeCase{"Capsule", [] { return MeshShapes::Capsule(0.5f, 3.0f); }, 18 * 25, (18 - 1) * 24 * 6 - 2 * 24 * 3,
                  {0.5f, 1.5f, 0.5f}, 4 * kPi * 0.25f + 2 * kPi * 0.5f * 2.0f},
        ShapeCase{"Cone", [] { return MeshShapes::Cone(1.0f, 2.0f, 32); }, 2 * 33 + 34, 32 * 3 + 32 * 3, {1, 1, 1},
                  kPi * std::sqrt(5.0f) + kPi},
        ShapeCase{"RoundedBox", [] { return MeshShapes::RoundedBox({2, 2, 2}, 0.5f, 4); }, 6 * 10 * 10, 6 * 9 * 9 * 6,
                  {1, 1, 1},
                  // six flat faces, twelve quarter cylinders, eight eighth spheres
                  6 * 1.0f + 12 * (0.5f * kPi * 0.5f * 1.0f) + 4 * kPi * 0.25f},
        ShapeCase{"RoundedBoxFullRadiusIsSphere", [] { return MeshShapes::RoundedBox({2, 2, 2}, 5.0f, 6); }, 6 * 14 * 14,
                  6 * 13 * 13 * 6, {1, 1, 1}, 4 * kPi}),
    [](const auto& info) { return info.param.name; });

TEST(MeshExtrudeTest, ConcaveOutlineFillsExactlyItsArea) {
    // an L of area 3, given clockwise: the caps must still face out and cover the L only
    const std::vector<glm::vec2> outline = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const auto mesh = MeshShapes::Extrude(outline, 0.5f);
    // Each cap has the 6 outline points, and each of the 6 walls has 4 vertices of its own, since
    // cap and wall normals differ: 12 + 24 = 36. A six-point outline splits into 4 triangles per
    // cap, and each wall takes 2, giving 24 + 36 = 60 indices.
    EXPECT_EQ(mesh->vertices.size(), 6u * 2 + 6u * 4);
    EXPECT_EQ(mesh->indices.size(), 2u * 4 * 3 + 6u * 6);
    ExpectWellFormed(*mesh);
    // caps 2 x 3, walls perimeter 8 x depth 0.5
    EXPECT_NEAR(SurfaceArea(*mesh), 6.0f + 4.0f, 1e-4f);
    const engine::Bounds b = mesh->bounds();
    // The outline keeps its own x and y, while the depth of 0.5 is split evenly about z = 0.
    EXPECT_EQ(b.min, glm::vec3(0, 0, -0.25f));
    EXPECT_EQ(b.max, glm::vec3(2, 2, 0.25f));
}

TEST(MeshExtrudeTest, TooFewPointsGiveAnEmptyMesh) {
    // Two points enclose no area. The result is still a mesh object that can be read, just without
    // vertices, and its bounds say they are empty.
    EXPECT_TRUE(MeshShapes::Extrude({{0, 0}, {1, 0}}, 1.0f)->vertices.empty());
    EXPECT_TRUE(MeshShapes::Extrude({{0, 0}, {1, 0}}, 1.0f)->bounds().empty);
}

TEST(MeshMergeTest, PartsGoToTheirSubmeshesMoved) {
    const auto box = MeshShapes::Box({1, 1, 1});
    const auto ball = MeshShapes::Sphere(0.5f, 8, 6);
    const auto merged = MeshShapes::Merge({
        {box, glm::translate(glm::mat4(1.0f), {0, 1, 0}), 0},
        {ball, glm::translate(glm::mat4(1.0f), {3, 0, 0}), 1},
        {box, glm::translate(glm::mat4(1.0f), {0, -1, 0}), 0},
    });
    ASSERT_EQ(merged->subMeshCount(), 2);
    // The two boxes are not neighbours in the input, yet their indices must end up side by side:
    // with 36 each, submesh 0 takes entries 0 to 71 and submesh 1 starts at 72.
    EXPECT_EQ(merged->GetSubMesh(0).indexCount, 2 * box->indices.size());
    EXPECT_EQ(merged->GetSubMesh(1).indexStart, 2 * box->indices.size());
    EXPECT_EQ(merged->GetSubMesh(1).indexCount, ball->indices.size());
    EXPECT_EQ(merged->vertices.size(), 2 * box->vertices.size() + ball->vertices.size());
    const engine::Bounds b = merged->bounds();
    EXPECT_NEAR(b.min.y, -1.5f, 1e-5f);
    EXPECT_NEAR(b.max.x, 3.5f, 1e-5f);
    ExpectWellFormed(*merged);
}

TEST(MeshMergeTest, MirroredAndStretchedPartsKeepOutwardFaces) {
    const auto ball = MeshShapes::Sphere(1.0f, 12, 8);
    // The determinant is -1 * 3 * 0.5 = -1.5, and a negative one turns triangles inside out, so
    // Merge has to reverse their winding. The uneven scale also means normals cannot be moved like
    // positions: they need the inverse transpose and must be made unit length again.
    const glm::mat4 mirrored = glm::scale(glm::mat4(1.0f), {-1.0f, 3.0f, 0.5f});
    const auto merged = MeshShapes::Merge({{ball, mirrored, 0}});
    EXPECT_EQ(merged->subMeshCount(), 1);
    ExpectWellFormed(*merged);
    ExpectNormalsPointOutwards(*merged);
}

TEST(MeshBoundsTest, FollowEditsOnceMarkedAndTransformAsABox) {
    auto mesh = MeshShapes::Box({2, 2, 2});
    EXPECT_EQ(mesh->bounds().max, glm::vec3(1, 1, 1));
    for (auto& v : mesh->vertices) v.position *= 2.0f;
    // The vertices were written directly, so the mesh has to be told before its bounds are read
    // again. Each half-size then goes from 1 to 2.
    mesh->MarkChanged();
    EXPECT_EQ(mesh->bounds().max, glm::vec3(2, 2, 2));
    // a quarter turn about Y of a 4 x 2 box spans 2 x 4
    engine::Bounds flat;
    flat.Encapsulate(glm::vec3(-2, -1, -1));
    flat.Encapsulate(glm::vec3(2, 1, 1));
    const engine::Bounds turned = flat.Transformed(glm::rotate(glm::mat4(1.0f), kPi / 2, {0, 1, 0}));
    EXPECT_NEAR(turned.max.x, 1.0f, 1e-5f);
    EXPECT_NEAR(turned.max.z, 2.0f, 1e-5f);
}

}  // namespace
