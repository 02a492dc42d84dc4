/*
 * Checks the built-in meshes against a table of expected sizes and bounds. One parameterised test
 * runs once per table row, fetching the mesh by type and comparing counts, extents and normal
 * lengths. Separate tests cover what a row cannot express: rejected construction and the direction
 * of sphere normals.
 */
#include <cmath>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/render/PrimitiveMeshes.h"

using namespace engine::render;

namespace {

// Short aliases keep the count formulas below readable and tied to the generator's own constants,
// so a change of tessellation needs no edit here.
constexpr int S = PrimitiveMeshes::kSegments;
constexpr int R = PrimitiveMeshes::kRings;

struct MeshCase {
    PrimitiveType type;
    int vertices;
    int triangles;
    glm::vec3 min;
    glm::vec3 max;
};

class PrimitiveMeshesTest : public testing::TestWithParam<MeshCase> {};

TEST_P(PrimitiveMeshesTest, HasTheExpectedSizeAndShape) {
    const MeshCase& c = GetParam();
    const MeshPtr mesh = PrimitiveMeshes::Get(c.type);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->Type(), c.type);
    EXPECT_EQ(mesh->Name(), PrimitiveTypeName(c.type));
    EXPECT_EQ(static_cast<int>(mesh->Vertices().size()), c.vertices);
    EXPECT_EQ(mesh->TriangleCount(), c.triangles);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(mesh->BoundsMin()[axis], c.min[axis], 1e-5f) << "axis " << axis;
        EXPECT_NEAR(mesh->BoundsMax()[axis], c.max[axis], 1e-5f) << "axis " << axis;
    }
    for (const Mesh::Vertex& v : mesh->Vertices()) {
        // Stops at the first bad normal, so one faulty mesh does not report a failure per vertex.
        ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    }
    // Shared: asking again gives the same mesh.
    EXPECT_EQ(PrimitiveMeshes::Get(c.type), mesh);
}

// Counts follow from S and R. With S = 4 the cylinder has 2 * 5 side and 2 * 6 cap vertices, 22 in
// all, and 4 * 4 = 16 triangles.
INSTANTIATE_TEST_SUITE_P(
    All, PrimitiveMeshesTest,
    testing::Values(
        MeshCase{PrimitiveType::Box, 24, 12, glm::vec3(-0.5f), glm::vec3(0.5f)},
        MeshCase{PrimitiveType::Sphere, (R + 1) * (S + 1), 2 * R* S, glm::vec3(-0.5f), glm::vec3(0.5f)},
        MeshCase{PrimitiveType::Cylinder,
                 2 * (S + 1) + 2 * (S + 2),
                 4 * S,
                 {-0.5f, -1.0f, -0.5f},
                 {0.5f, 1.0f, 0.5f}},
        MeshCase{PrimitiveType::Capsule,
                 (R + 2) * (S + 1),
                 2 * (R + 1) * S,
                 {-0.5f, -1.0f, -0.5f},
                 {0.5f, 1.0f, 0.5f}},
        MeshCase{PrimitiveType::Cone, 3 * (S + 1) + 1, 2 * S, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        MeshCase{PrimitiveType::Plane, 4, 2, {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}},
        MeshCase{PrimitiveType::Quad, 4, 2, {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}}),
    [](const testing::TestParamInfo<MeshCase>& info) {
        // The type's name becomes part of the test name, so it must be unique and free of spaces.
        return std::string(PrimitiveTypeName(info.param.type));
    });

TEST(PrimitiveMeshesCustomTest, CustomHasNoBuiltInMeshAndBadIndicesAreRejected) {
    EXPECT_THROW(PrimitiveMeshes::Get(PrimitiveType::Custom), std::invalid_argument);
    // One vertex makes 0 the only valid index, so the 1 is out of range.
    EXPECT_THROW(Mesh("Bad", PrimitiveType::Custom, {{glm::vec3(0.0f), glm::vec3(0, 1, 0)}}, {0, 0, 1}),
                 std::invalid_argument);
    // Both indices are valid here, but two of them do not make a whole triangle.
    EXPECT_THROW(Mesh("Bad", PrimitiveType::Custom, {{glm::vec3(0.0f), glm::vec3(0, 1, 0)}}, {0, 0}),
                 std::invalid_argument);
}

TEST(PrimitiveMeshesCustomTest, SphereNormalsPointOutwards) {
    for (const Mesh::Vertex& v : PrimitiveMeshes::Get(PrimitiveType::Sphere)->Vertices()) {
        // The sphere is centred on the origin, so the direction to a vertex is its outward normal.
        // An inward one would give -1.
        ASSERT_NEAR(glm::dot(glm::normalize(v.position), v.normal), 1.0f, 1e-4f);
    }
}

}  // namespace
