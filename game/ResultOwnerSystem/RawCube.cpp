/*
 * Stores what a preview die shows and points its camera at the picture to draw into.
 */
#include "game/ResultOwnerSystem/RawCube.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace ResultOwnerSystem {

void RawCube::Init(const std::string& material, const std::vector<std::string>& icons,
                   const std::vector<int>& texts, const std::vector<engine::render::Color>& colors,
                   const engine::render::RenderTexturePtr& target) {
    _material = material;
    if (_meshRenderer != nullptr) {
        _meshRenderer->material().SetName(material);
    }
    // Each list is reset to _faceCount entries first, so a reused die keeps nothing from its last
    // showing. With 6 faces and 4 icons, the last two icons stay empty.
    _borderIcons.assign(static_cast<std::size_t>(_faceCount), std::string());
    _borderTexts.assign(static_cast<std::size_t>(_faceCount), std::string());
    _borderColors.assign(static_cast<std::size_t>(_faceCount), engine::render::kWhite);
    for (std::size_t i = 0; i < _borderIcons.size() && i < icons.size(); ++i) {
        _borderIcons[i] = icons[i];
    }
    for (std::size_t i = 0; i < _borderTexts.size() && i < texts.size(); ++i) {
        _borderTexts[i] = std::to_string(texts[i]);
        // A colour is taken only along with a number; a face without one stays white.
        if (i < colors.size()) {
            _borderColors[i] = colors[i];
        }
    }
    _renderTarget = target;
    if (_camera != nullptr) {
        _camera->SetTargetTexture(target);
    }
}

}  // namespace ResultOwnerSystem
