#pragma once

#include <vector>

#include "engine/render/Color.h"
#include "engine/render/PropertyId.h"

namespace engine::render {
class MeshRenderer;
}

// The hit flash of a model (authored inside each unit and each tower look): Blink sets the colour property on
// every active renderer's property block, and after a short game-time delay sets the default colour back.
// Reset does exactly the same.
class DamageViewer {
public:
    std::vector<engine::render::MeshRenderer*> _meshRenderers;
    engine::render::PropertyId _shaderColor = engine::render::PropertyId::Color();
    engine::render::Color _targetColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::render::Color _defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    float _delayBack = 0.075f;

    void Blink();
    void Reset() { Blink(); }

    int BlinkCount() const { return _blinks; }

private:
    int _blinks = 0;
};
