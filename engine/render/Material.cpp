#include "engine/render/Material.h"

namespace engine::render {

namespace {

template <class T>
void Put(std::vector<std::pair<PropertyId, T>>& values, PropertyId property, const T& value) {
    for (auto& entry : values) {
        if (entry.first == property) {
            entry.second = value;
            return;
        }
    }
    values.emplace_back(property, value);
}

template <class T>
const T* Find(const std::vector<std::pair<PropertyId, T>>& values, PropertyId property) {
    for (const auto& entry : values) {
        if (entry.first == property) {
            return &entry.second;
        }
    }
    return nullptr;
}

}  // namespace

Material::Material(std::string name, const Color& color) : _name(std::move(name)) {
    SetColor(PropertyId::Color(), color);
}

void Material::SetColor(PropertyId property, const Color& value) {
    Put(_colors, property, value);
}

Color Material::GetColor(PropertyId property) const {
    const Color* found = Find(_colors, property);
    return found != nullptr ? *found : Color(0.0f, 0.0f, 0.0f, 0.0f);
}

bool Material::HasProperty(PropertyId property) const {
    return Find(_colors, property) != nullptr || Find(_floats, property) != nullptr;
}

void Material::SetFloat(PropertyId property, float value) {
    Put(_floats, property, value);
}

float Material::GetFloat(PropertyId property) const {
    const float* found = Find(_floats, property);
    return found != nullptr ? *found : 0.0f;
}

}  // namespace engine::render
