#pragma once

#include <utility>
#include <vector>

#include "engine/render/PropertyId.h"

namespace engine::render {

// Values of one type by property id, for materials and property blocks: a short list searched in order,
// since a material holds a handful of properties.
template <class T>
class PropertyValues {
public:
    void Set(PropertyId property, const T& value) {
        for (auto& entry : _values) {
            if (entry.first == property) {
                entry.second = value;
                return;
            }
        }
        _values.emplace_back(property, value);
    }

    // nullptr when the property has no value.
    const T* Find(PropertyId property) const {
        for (const auto& entry : _values) {
            if (entry.first == property) {
                return &entry.second;
            }
        }
        return nullptr;
    }

    bool empty() const { return _values.empty(); }
    void Clear() { _values.clear(); }

private:
    std::vector<std::pair<PropertyId, T>> _values;
};

}  // namespace engine::render
