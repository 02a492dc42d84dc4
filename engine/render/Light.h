#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine::render {

// A directional light shining along its object's +Z. The first enabled one lights the scene.
class Light : public engine::Component {
public:
    const Color& color() const { return _color; }
    void SetColor(const Color& value) { _color = value; }
    float intensity() const { return _intensity; }
    void SetIntensity(float value) { _intensity = value; }

    void Awake() override;
    void OnDestroy() override;

private:
    Color _color = kWhite;
    float _intensity = 1.0f;
    bool _registered = false;
};

}  // namespace engine::render
