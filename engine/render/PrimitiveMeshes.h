#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveType.h"

namespace engine::render {

// The built-in shapes, built once per process and shared (they never change).
class PrimitiveMeshes {
public:
    static constexpr int kSegments = 24;  // around the Y axis
    static constexpr int kRings = 12;     // from pole to pole of a sphere

    // Throws std::invalid_argument for PrimitiveType::Custom.
    static MeshPtr Get(PrimitiveType type);

    static MeshPtr BuildBox();
    static MeshPtr BuildSphere(int segments = kSegments, int rings = kRings);
    static MeshPtr BuildCylinder(int segments = kSegments);
    static MeshPtr BuildCapsule(int segments = kSegments, int rings = kRings);
    static MeshPtr BuildCone(int segments = kSegments);
    static MeshPtr BuildPlane();
    static MeshPtr BuildQuad();
};

}  // namespace engine::render
