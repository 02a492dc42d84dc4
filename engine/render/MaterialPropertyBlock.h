#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/PropertyId.h"
#include "engine/render/PropertyValues.h"

namespace engine::render {

// Per-renderer values that take precedence over the material's, by property ("_Color", "_EmissionColor"), so
// many renderers can share one material and still differ. The PropertyId forms are the ones for per-frame
// code; the name forms look the name up first.
class MaterialPropertyBlock {
public:
    void SetColor(PropertyId property, const Color& value);
    void SetFloat(PropertyId property, float value);
    std::optional<Color> GetColor(PropertyId property) const;
    std::optional<float> GetFloat(PropertyId property) const;
    bool HasColor(PropertyId property) const { return GetColor(property).has_value(); }

    void SetColor(const std::string& name, const Color& value) { SetColor(PropertyId(name), value); }
    void SetFloat(const std::string& name, float value) { SetFloat(PropertyId(name), value); }
    std::optional<Color> GetColor(const std::string& name) const { return GetColor(PropertyId(name)); }
    std::optional<float> GetFloat(const std::string& name) const { return GetFloat(PropertyId(name)); }
    bool HasColor(const std::string& name) const { return HasColor(PropertyId(name)); }

    bool isEmpty() const { return _colors.empty() && _floats.empty(); }
    void Clear();

private:
    // A block holds a handful of values: a short list beats a map and keeps its storage when values change.
    PropertyValues<Color> _colors;
    PropertyValues<float> _floats;
};

}  // namespace engine::render
