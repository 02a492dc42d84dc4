/*
 * Checks the geometry once, in the constructor, so that drawing code can rely on whole triangles
 * and valid indices. Any breach throws before a mesh exists.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>

#include <glm/common.hpp>

namespace engine::render {

Mesh::Mesh(std::string name, PrimitiveType type, std::vector<Vertex> vertices,
           std::vector<std::uint32_t> indices, std::vector<SubMesh> subMeshes)
    : _name(std::move(name)),
      _type(type),
      _vertices(std::move(vertices)),
      _indices(std::move(indices)),
      _subMeshes(std::move(subMeshes)) {
    if (_indices.size() % 3 != 0) {
        // The message reads _name because the name parameter has already been moved from.
        throw std::invalid_argument("Mesh indices must come in triangles: " + _name);
    }
    for (std::uint32_t i : _indices) {
        if (i >= _vertices.size()) {
            throw std::invalid_argument("Mesh index out of range: " + _name);
        }
    }
    if (_subMeshes.empty()) {
        _subMeshes.push_back({0, static_cast<std::uint32_t>(_indices.size())});
    }
    for (const SubMesh& sub : _subMeshes) {
        if (sub.indexCount % 3 != 0 ||
            static_cast<std::size_t>(sub.indexStart) + sub.indexCount > _indices.size()) {
            throw std::invalid_argument("Mesh sub-mesh outside its whole triangles: " + _name);
        }
    }
    if (!_vertices.empty()) {
        // Starts at a real vertex, so a mesh far from the origin does not get the origin in its
        // bounds. Without vertices both corners stay zero.
        _min = _max = _vertices.front().position;
        for (const Vertex& v : _vertices) {
            _min = glm::min(_min, v.position);
            _max = glm::max(_max, v.position);
        }
    }
}

}  // namespace engine::render
