#include "engine/render/Material.h"

namespace engine::render {

Material::Material(std::string name, const Color& color) : _name(std::move(name)) {
    _colors[kColor] = color;
}

Color Material::GetColor(const std::string& property) const {
    auto it = _colors.find(property);
    return it == _colors.end() ? Color(0.0f, 0.0f, 0.0f, 0.0f) : it->second;
}

bool Material::HasProperty(const std::string& property) const {
    return _colors.count(property) != 0 || _floats.count(property) != 0;
}

float Material::GetFloat(const std::string& property) const {
    auto it = _floats.find(property);
    return it == _floats.end() ? 0.0f : it->second;
}

}  // namespace engine::render
