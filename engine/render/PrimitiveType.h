#pragma once

namespace engine::render {

// Box: 1 unit cube. Sphere: diameter 1. Cylinder and Capsule: 2 high, diameter 1. Cone: 1 high, base
// diameter 1. Plane: 10 x 10 on XZ facing +Y. Quad: 1 x 1 on XY facing -Z. All centred on the origin. Custom:
// a mesh of the game's own.
enum class PrimitiveType { Box, Sphere, Cylinder, Capsule, Cone, Plane, Quad, Custom };

const char* PrimitiveTypeName(PrimitiveType type);

}  // namespace engine::render
