#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/render/Color.h"

namespace engine::render {

// Per-renderer values that take precedence over the material's, by property name ("_Color",
// "_EmissionColor"), so many renderers can share one material and still differ.
class MaterialPropertyBlock {
public:
    void SetColor(const std::string& name, const Color& value) { _colors[name] = value; }
    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    std::optional<Color> GetColor(const std::string& name) const;
    std::optional<float> GetFloat(const std::string& name) const;
    bool HasColor(const std::string& name) const { return _colors.count(name) != 0; }
    bool isEmpty() const { return _colors.empty() && _floats.empty(); }
    void Clear();

private:
    std::map<std::string, Color> _colors;
    std::map<std::string, float> _floats;
};

}  // namespace engine::render
