/*
 * Maps each shape type to a string literal, so the returned pointer is never null, stays valid for
 * the whole run and must not be freed.
 */
#include "engine/render/PrimitiveType.h"

namespace engine::render {

const char* PrimitiveTypeName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Box:
            return "Box";
        case PrimitiveType::Sphere:
            return "Sphere";
        case PrimitiveType::Cylinder:
            return "Cylinder";
        case PrimitiveType::Capsule:
            return "Capsule";
        case PrimitiveType::Cone:
            return "Cone";
        case PrimitiveType::Plane:
            return "Plane";
        case PrimitiveType::Quad:
            return "Quad";
        case PrimitiveType::Custom:
            return "Custom";
    }
    // Reached only by a value outside the enum.
    return "Custom";
}

}  // namespace engine::render
