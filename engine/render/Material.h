#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"
#include "engine/render/PropertyId.h"
#include "engine/render/PropertyValues.h"
#include "engine/tween/IColored.h"

namespace engine::render {

// Surface look of a renderer: colours and numbers by property name. "_Color" is the main colour (its alpha
// below 1 draws the surface blended), "_EmissionColor" is added on top of the lit colour. Colour tweens fade
// the main colour. The PropertyId forms are the ones for per-frame code; the name forms look the name up
// first.
class Material : public IColored {
public:
    static constexpr const char* kColor = "_Color";
    static constexpr const char* kEmissionColor = "_EmissionColor";

    explicit Material(std::string name = "Material", const Color& color = kWhite);

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    Color color() const { return GetColor(PropertyId::Color()); }
    Color GetColor() const override { return color(); }
    void SetColor(const Color& value) override { SetColor(PropertyId::Color(), value); }
    void SetColor(PropertyId property, const Color& value);
    // Transparent black for an unknown property.
    Color GetColor(PropertyId property) const;
    bool HasProperty(PropertyId property) const;
    void SetFloat(PropertyId property, float value);
    float GetFloat(PropertyId property) const;  // 0 for an unknown property

    void SetColor(const std::string& property, const Color& value) { SetColor(PropertyId(property), value); }
    Color GetColor(const std::string& property) const { return GetColor(PropertyId(property)); }
    bool HasProperty(const std::string& property) const { return HasProperty(PropertyId(property)); }
    void SetFloat(const std::string& property, float value) { SetFloat(PropertyId(property), value); }
    float GetFloat(const std::string& property) const { return GetFloat(PropertyId(property)); }

    // Shifts the main texture's coordinates (in texture widths; the texture repeats). Images and raw images
    // draw with it; a scrolling background moves it.
    const glm::vec2& mainTextureOffset() const { return _mainTextureOffset; }
    void SetMainTextureOffset(const glm::vec2& value) { _mainTextureOffset = value; }

    // Unlit surfaces ignore the light and show their colour as it is.
    bool unlit() const { return _unlit; }
    void SetUnlit(bool value) { _unlit = value; }

private:
    std::string _name;
    // A material holds a handful of values: a short list beats a map.
    PropertyValues<Color> _colors;
    PropertyValues<float> _floats;
    glm::vec2 _mainTextureOffset{0.0f, 0.0f};
    bool _unlit = false;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine::render
