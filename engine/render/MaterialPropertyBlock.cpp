/*
 * Keeps a renderer's overrides and reports an unset one as an empty optional, which lets the
 * caller fall back to the material.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace engine::render {

void MaterialPropertyBlock::SetColor(PropertyId property, const Color& value) {
    _colors.Set(property, value);
}

void MaterialPropertyBlock::SetFloat(PropertyId property, float value) {
    _floats.Set(property, value);
}

std::optional<Color> MaterialPropertyBlock::GetColor(PropertyId property) const {
    const Color* found = _colors.Find(property);
    // Unlike Material, this does not answer with transparent black, since that is also a colour
    // someone may set on purpose.
    return found != nullptr ? std::optional<Color>(*found) : std::nullopt;
}

std::optional<float> MaterialPropertyBlock::GetFloat(PropertyId property) const {
    const float* found = _floats.Find(property);
    return found != nullptr ? std::optional<float>(*found) : std::nullopt;
}

void MaterialPropertyBlock::Clear() {
    // Both lists must be emptied for isEmpty to hold again.
    _colors.Clear();
    _floats.Clear();
}

}  // namespace engine::render
