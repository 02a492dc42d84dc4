#include "engine/render/MaterialPropertyBlock.h"

namespace engine::render {

std::optional<Color> MaterialPropertyBlock::GetColor(const std::string& name) const {
    auto it = _colors.find(name);
    if (it == _colors.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::optional<float> MaterialPropertyBlock::GetFloat(const std::string& name) const {
    auto it = _floats.find(name);
    if (it == _floats.end()) {
        return std::nullopt;
    }
    return it->second;
}

void MaterialPropertyBlock::Clear() {
    _colors.clear();
    _floats.clear();
}

}  // namespace engine::render
