#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/PrimitiveType.h"

namespace engine::render {

// Triangles with one normal per vertex, in one or more sub-meshes (runs of the index list, each drawn with
// its renderer's material of the same slot). Immutable once shared with renderers.
class Mesh {
public:
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
    };
    struct SubMesh {
        std::uint32_t indexStart = 0;
        std::uint32_t indexCount = 0;
    };

    // No sub-meshes given: one covering every index. Throws std::invalid_argument for a sub-mesh outside the
    // indices or not made of whole triangles.
    Mesh(std::string name, PrimitiveType type, std::vector<Vertex> vertices,
         std::vector<std::uint32_t> indices, std::vector<SubMesh> subMeshes = {});

    const std::string& Name() const { return _name; }
    PrimitiveType Type() const { return _type; }
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }
    const std::vector<SubMesh>& SubMeshes() const { return _subMeshes; }
    int SubMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    const glm::vec3& BoundsMin() const { return _min; }
    const glm::vec3& BoundsMax() const { return _max; }

private:
    std::string _name;
    PrimitiveType _type;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<SubMesh> _subMeshes;
    glm::vec3 _min{0.0f};
    glm::vec3 _max{0.0f};
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine::render
