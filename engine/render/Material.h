#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/tween/IColored.h"

namespace engine::render {

// Surface look of a renderer: colours and numbers by property name. "_Color" is the main colour (its alpha
// below 1 draws the surface blended), "_EmissionColor" is added on top of the lit colour. Colour tweens fade
// the main colour.
class Material : public IColored {
public:
    static constexpr const char* kColor = "_Color";
    static constexpr const char* kEmissionColor = "_EmissionColor";

    explicit Material(std::string name = "Material", const Color& color = kWhite);

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    Color color() const { return GetColor(kColor); }
    Color GetColor() const override { return color(); }
    void SetColor(const Color& value) override { SetColor(kColor, value); }
    void SetColor(const std::string& property, const Color& value) { _colors[property] = value; }
    // Transparent black for an unknown property.
    Color GetColor(const std::string& property) const;
    bool HasProperty(const std::string& property) const;
    void SetFloat(const std::string& property, float value) { _floats[property] = value; }
    float GetFloat(const std::string& property) const;  // 0 for an unknown property

    // Unlit surfaces ignore the light and show their colour as it is.
    bool unlit() const { return _unlit; }
    void SetUnlit(bool value) { _unlit = value; }

private:
    std::string _name;
    std::map<std::string, Color> _colors;
    std::map<std::string, float> _floats;
    bool _unlit = false;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine::render
