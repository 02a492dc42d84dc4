#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/PrimitiveType.h"

namespace engine::render {

// Triangles with one normal per vertex. Immutable once shared with renderers.
class Mesh {
public:
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
    };

    Mesh(std::string name, PrimitiveType type, std::vector<Vertex> vertices,
         std::vector<std::uint32_t> indices);

    const std::string& Name() const { return _name; }
    PrimitiveType Type() const { return _type; }
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }
    const glm::vec3& BoundsMin() const { return _min; }
    const glm::vec3& BoundsMax() const { return _max; }

private:
    std::string _name;
    PrimitiveType _type;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    glm::vec3 _min{0.0f};
    glm::vec3 _max{0.0f};
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine::render
