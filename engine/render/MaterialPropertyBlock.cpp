#include "engine/render/MaterialPropertyBlock.h"

#include <algorithm>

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
std::optional<T> Find(const std::vector<std::pair<PropertyId, T>>& values, PropertyId property) {
    for (const auto& entry : values) {
        if (entry.first == property) {
            return entry.second;
        }
    }
    return std::nullopt;
}

}  // namespace

void MaterialPropertyBlock::SetColor(PropertyId property, const Color& value) {
    Put(_colors, property, value);
}

void MaterialPropertyBlock::SetFloat(PropertyId property, float value) {
    Put(_floats, property, value);
}

std::optional<Color> MaterialPropertyBlock::GetColor(PropertyId property) const {
    return Find(_colors, property);
}

std::optional<float> MaterialPropertyBlock::GetFloat(PropertyId property) const {
    return Find(_floats, property);
}

void MaterialPropertyBlock::Clear() {
    _colors.clear();
    _floats.clear();
}

}  // namespace engine::render
