/*
 * Stores a material's colours and numbers in two separate lists keyed by property, and turns a
 * failed lookup into a zero value.
 */
#include "engine/render/Material.h"

namespace engine::render {

Material::Material(std::string name, const Color& color) : _name(std::move(name)) {
    // Sets the main colour from the start, so HasProperty finds it on every newly constructed
    // material.
    SetColor(PropertyId::Color(), color);
}

void Material::SetColor(PropertyId property, const Color& value) {
    _colors.Set(property, value);
}

Color Material::GetColor(PropertyId property) const {
    const Color* found = _colors.Find(property);
    return found != nullptr ? *found : Color(0.0f, 0.0f, 0.0f, 0.0f);
}

bool Material::HasProperty(PropertyId property) const {
    // True for either kind, so a property set only as a colour is reported here while GetFloat
    // still gives 0 for it.
    return _colors.Find(property) != nullptr || _floats.Find(property) != nullptr;
}

void Material::SetFloat(PropertyId property, float value) {
    _floats.Set(property, value);
}

float Material::GetFloat(PropertyId property) const {
    const float* found = _floats.Find(property);
    return found != nullptr ? *found : 0.0f;
}

}  // namespace engine::render
