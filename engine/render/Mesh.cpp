#include "engine/render/Mesh.h"

#include <stdexcept>

#include <glm/common.hpp>

namespace engine::render {

Mesh::Mesh(std::string name, PrimitiveType type, std::vector<Vertex> vertices,
           std::vector<std::uint32_t> indices)
    : _name(std::move(name)), _type(type), _vertices(std::move(vertices)), _indices(std::move(indices)) {
    if (_indices.size() % 3 != 0) {
        throw std::invalid_argument("Mesh indices must come in triangles: " + _name);
    }
    for (std::uint32_t i : _indices) {
        if (i >= _vertices.size()) {
            throw std::invalid_argument("Mesh index out of range: " + _name);
        }
    }
    if (!_vertices.empty()) {
        _min = _max = _vertices.front().position;
        for (const Vertex& v : _vertices) {
            _min = glm::min(_min, v.position);
            _max = glm::max(_max, v.position);
        }
    }
}

}  // namespace engine::render
