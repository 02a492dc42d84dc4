/*
 * Builds the vertex and index lists of the built-in shapes and hands them out as shared meshes.
 * Get picks a builder by type and keeps its result, while calling a builder directly makes a new
 * mesh each time. The round shapes write rows of vertices from top to bottom, which AddGrid or the
 * cone's own loop then joins by index, so the order in which vertices are pushed must match the
 * index arithmetic. Each vertex carries one normal, so positions are repeated wherever two faces
 * meet at a hard edge.
 */
#include "engine/render/PrimitiveMeshes.h"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <glm/geometric.hpp>

namespace engine::render {
namespace {

using Vertex = Mesh::Vertex;
using Indices = std::vector<std::uint32_t>;

constexpr float kPi = std::numbers::pi_v<float>;

// Takes the corners in order around the edge and splits the quad along the diagonal from a to c.
// Passing them in the opposite order turns both triangles the other way round.
void AddQuad(Indices& indices, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

// Rows of rings around Y joined into a strip grid of (rows) x (segments + 1) vertices.
void AddGrid(Indices& indices, std::uint32_t first, int rows, int segments) {
    // A row has one vertex more than it has segments: the last repeats the first position at the
    // full turn, so the closing quad needs no wrap-around. With 24 segments the stride is 25, and
    // the cell at row 1, segment 2 of a grid starting at 0 joins 27, 28, 53 and 52.
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r + 1 < rows; ++r) {
        for (int s = 0; s < segments; ++s) {
            const std::uint32_t a =
                first + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(s);
            AddQuad(indices, a, a + 1, a + 1 + stride, a + stride);
        }
    }
}

// A flat disc at height y facing up (+1) or down (-1).
void AddCap(std::vector<Vertex>& vertices, Indices& indices, int segments, float radius, float y,
            float facing) {
    // Taken before anything is pushed, so a cap can be appended to a mesh that already has
    // vertices. A cylinder of 24 segments has 50 side vertices, so its top cap has its centre at
    // 50 and its rim at 51 to 75, and the bottom centre is 76.
    const auto centre = static_cast<std::uint32_t>(vertices.size());
    const glm::vec3 normal(0.0f, facing, 0.0f);
    vertices.push_back({{0.0f, y, 0.0f}, normal});
    for (int s = 0; s <= segments; ++s) {
        const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        vertices.push_back({{radius * std::cos(a), y, radius * std::sin(a)}, normal});
    }
    for (int s = 0; s < segments; ++s) {
        const std::uint32_t rim = centre + 1 + static_cast<std::uint32_t>(s);
        // The last two corners swap with the facing, so the triangles of an upper and a lower cap
        // turn opposite ways.
        if (facing > 0.0f) {
            indices.insert(indices.end(), {centre, rim + 1, rim});
        } else {
            indices.insert(indices.end(), {centre, rim, rim + 1});
        }
    }
}

}  // namespace

// Each case holds its own static, so asking for one shape builds only that one, and later calls
// return the same mesh. Custom, or a value outside the enum, ends in the throw.
MeshPtr PrimitiveMeshes::Get(PrimitiveType type) {
    // Built lazily, once; the function-local statics make it safe from any thread.
    switch (type) {
        case PrimitiveType::Box: {
            static const MeshPtr mesh = BuildBox();
            return mesh;
        }
        case PrimitiveType::Sphere: {
            static const MeshPtr mesh = BuildSphere();
            return mesh;
        }
        case PrimitiveType::Cylinder: {
            static const MeshPtr mesh = BuildCylinder();
            return mesh;
        }
        case PrimitiveType::Capsule: {
            static const MeshPtr mesh = BuildCapsule();
            return mesh;
        }
        case PrimitiveType::Cone: {
            static const MeshPtr mesh = BuildCone();
            return mesh;
        }
        case PrimitiveType::Plane: {
            static const MeshPtr mesh = BuildPlane();
            return mesh;
        }
        case PrimitiveType::Quad: {
            static const MeshPtr mesh = BuildQuad();
            return mesh;
        }
        case PrimitiveType::Custom:
            break;
    }
    throw std::invalid_argument("No built-in mesh for a custom primitive");
}

// Uses 24 vertices rather than 8, because a corner belongs to three faces and needs a different
// normal in each; six quads give 36 indices.
MeshPtr PrimitiveMeshes::BuildBox() {
    std::vector<Vertex> vertices;
    Indices indices;
    // Each face: normal n, and two axes u, v spanning it.
    const std::array<std::array<glm::vec3, 3>, 6> faces = {{
        {glm::vec3(1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0)},
        {glm::vec3(-1, 0, 0), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0)},
        {glm::vec3(0, 1, 0), glm::vec3(1, 0, 0), glm::vec3(0, 0, 1)},
        {glm::vec3(0, -1, 0), glm::vec3(1, 0, 0), glm::vec3(0, 0, -1)},
        {glm::vec3(0, 0, 1), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0)},
        {glm::vec3(0, 0, -1), glm::vec3(1, 0, 0), glm::vec3(0, 1, 0)},
    }};
    for (const auto& [n, u, v] : faces) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        // For the first face the centre is (0.5, 0, 0), and its first corner comes out as (0.5,
        // -0.5, -0.5).
        const glm::vec3 centre = 0.5f * n;
        vertices.push_back({centre - 0.5f * u - 0.5f * v, n});
        vertices.push_back({centre + 0.5f * u - 0.5f * v, n});
        vertices.push_back({centre + 0.5f * u + 0.5f * v, n});
        vertices.push_back({centre - 0.5f * u + 0.5f * v, n});
        AddQuad(indices, first, first + 1, first + 2, first + 3);
    }
    return std::make_shared<Mesh>("Box", PrimitiveType::Box, std::move(vertices), std::move(indices));
}

// Both counts must be above zero, since the angles are divided by them. The first and last rows
// collapse into the poles, where one triangle of each quad has no area.
MeshPtr PrimitiveMeshes::BuildSphere(int segments, int rings) {
    std::vector<Vertex> vertices;
    Indices indices;
    for (int r = 0; r <= rings; ++r) {
        const float lat = kPi * static_cast<float>(r) / static_cast<float>(rings);  // 0 at the top
        for (int s = 0; s <= segments; ++s) {
            const float lon = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            // A unit vector, so it serves as the normal and, halved, as the position on a sphere
            // of radius 0.5. With 12 rings, row 6 has a lat of 90 degrees and lies on the equator.
            const glm::vec3 n(std::sin(lat) * std::cos(lon), std::cos(lat), std::sin(lat) * std::sin(lon));
            vertices.push_back({0.5f * n, n});
        }
    }
    AddGrid(indices, 0, rings + 1, segments);
    return std::make_shared<Mesh>("Sphere", PrimitiveType::Sphere, std::move(vertices), std::move(indices));
}

MeshPtr PrimitiveMeshes::BuildCylinder(int segments) {
    std::vector<Vertex> vertices;
    Indices indices;
    for (int row = 0; row < 2; ++row) {
        const float y = row == 0 ? 1.0f : -1.0f;
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 n(std::cos(a), 0.0f, std::sin(a));
            vertices.push_back({glm::vec3(0.5f * n.x, y, 0.5f * n.z), n});
        }
    }
    // The side must come first in the list, as this grid starts at index 0. The caps bring their
    // own rim vertices, since the side's normals point outward and not up or down.
    AddGrid(indices, 0, 2, segments);
    AddCap(vertices, indices, segments, 0.5f, 1.0f, 1.0f);
    AddCap(vertices, indices, segments, 0.5f, -1.0f, -1.0f);
    return std::make_shared<Mesh>("Cylinder", PrimitiveType::Cylinder, std::move(vertices),
                                  std::move(indices));
}

MeshPtr PrimitiveMeshes::BuildCapsule(int segments, int rings) {
    std::vector<Vertex> vertices;
    Indices indices;
    // The count of rings must be even and at least 2, so that the last row lands on the bottom
    // pole.
    const int half = rings / 2;
    // Top hemisphere rows 0..half lifted by 0.5, bottom rows half..rings lowered by 0.5; the equator row is
    // there twice, and the band between the two copies is the straight middle.
    for (int r = 0; r <= rings + 1; ++r) {
        // With 12 rings, rows 6 and 7 both use latRow 6, at heights 0.5 and -0.5, and row 13 uses
        // latRow 12, the pole at -1.
        const int latRow = r <= half ? r : r - 1;
        const float lat = kPi * static_cast<float>(latRow) / static_cast<float>(2 * half);
        const float offset = r <= half ? 0.5f : -0.5f;
        for (int s = 0; s <= segments; ++s) {
            const float lon = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 n(std::sin(lat) * std::cos(lon), std::cos(lat), std::sin(lat) * std::sin(lon));
            vertices.push_back({0.5f * n + glm::vec3(0.0f, offset, 0.0f), n});
        }
    }
    AddGrid(indices, 0, rings + 2, segments);
    return std::make_shared<Mesh>("Capsule", PrimitiveType::Capsule, std::move(vertices), std::move(indices));
}

MeshPtr PrimitiveMeshes::BuildCone(int segments) {
    std::vector<Vertex> vertices;
    Indices indices;
    // Side normals lean up by the slope: radius 0.5 over height 1.
    const float slope = 0.5f;
    for (int row = 0; row < 2; ++row) {
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 n = glm::normalize(glm::vec3(std::cos(a), slope, std::sin(a)));
            // The tip is repeated for each column, so that every copy can carry the normal of its
            // own direction.
            const glm::vec3 p = row == 0 ? glm::vec3(0.0f, 0.5f, 0.0f)
                                         : glm::vec3(0.5f * std::cos(a), -0.5f, 0.5f * std::sin(a));
            vertices.push_back({p, n});
        }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (int s = 0; s < segments; ++s) {
        const auto apex = static_cast<std::uint32_t>(s);
        // One triangle per segment is enough, as the upper edge has no length. With 24 segments,
        // segment 3 joins tip 3 to base vertices 29 and 28.
        indices.insert(indices.end(), {apex, stride + apex + 1, stride + apex});
    }
    AddCap(vertices, indices, segments, 0.5f, -0.5f, -1.0f);
    return std::make_shared<Mesh>("Cone", PrimitiveType::Cone, std::move(vertices), std::move(indices));
}

MeshPtr PrimitiveMeshes::BuildPlane() {
    const glm::vec3 n(0.0f, 1.0f, 0.0f);
    std::vector<Vertex> vertices = {{{-5.0f, 0.0f, -5.0f}, n},
                                    {{5.0f, 0.0f, -5.0f}, n},
                                    {{5.0f, 0.0f, 5.0f}, n},
                                    {{-5.0f, 0.0f, 5.0f}, n}};
    Indices indices;
    // Four vertices are enough for a flat face with one normal. The corners are taken in the
    // reverse of the order listed, giving triangles 0, 3, 2 and 0, 2, 1.
    AddQuad(indices, 0, 3, 2, 1);
    return std::make_shared<Mesh>("Plane", PrimitiveType::Plane, std::move(vertices), std::move(indices));
}

MeshPtr PrimitiveMeshes::BuildQuad() {
    const glm::vec3 n(0.0f, 0.0f, -1.0f);
    std::vector<Vertex> vertices = {{{-0.5f, -0.5f, 0.0f}, n},
                                    {{0.5f, -0.5f, 0.0f}, n},
                                    {{0.5f, 0.5f, 0.0f}, n},
                                    {{-0.5f, 0.5f, 0.0f}, n}};
    Indices indices;
    // Corners run from the lower left in the listed order, giving triangles 0, 1, 2 and 0, 2, 3.
    AddQuad(indices, 0, 1, 2, 3);
    return std::make_shared<Mesh>("Quad", PrimitiveType::Quad, std::move(vertices), std::move(indices));
}

}  // namespace engine::render
