#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/RenderTexture.h"

namespace engine::render {
class Camera;
class MeshRenderer;
}  // namespace engine::render

namespace ResultOwnerSystem {

// A preview die drawn off screen into a picture that screens show: its material, and per face its icon and
// its number in a colour.
class RawCube final : public engine::Component {
public:
    RawCube() = default;

    void Init(const std::string& material, const std::vector<std::string>& icons,
              const std::vector<int>& texts, const std::vector<engine::render::Color>& colors,
              const engine::render::RenderTexturePtr& target);

    int Id = 0;
    const engine::render::RenderTexturePtr& RenderTarget() const { return _renderTarget; }
    const std::string& MaterialName() const { return _material; }
    const std::vector<std::string>& BorderIcons() const { return _borderIcons; }
    const std::vector<std::string>& BorderTexts() const { return _borderTexts; }
    const std::vector<engine::render::Color>& BorderColors() const { return _borderColors; }

    // Authored.
    engine::render::MeshRenderer* _meshRenderer = nullptr;
    engine::render::Camera* _camera = nullptr;
    int _faceCount = 6;

private:
    engine::render::RenderTexturePtr _renderTarget;
    std::string _material;
    std::vector<std::string> _borderIcons;
    std::vector<std::string> _borderTexts;
    std::vector<engine::render::Color> _borderColors;
};

}  // namespace ResultOwnerSystem
