/*
 * Keeps the graphic's material from Awake on, so that OnDisable can zero its texture offset
 * without another lookup.
 */
#include "game/UI/Widgets/ResetOffsetMainTexture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

void ResetOffsetMainTexture::Awake() {
    if (auto* graphic = gameObject().GetComponent<engine::ui::Graphic>()) {
        // Comes before sharedMaterial() so that the one stored is the image's own.
        graphic->material();
        _material = graphic->sharedMaterial();
    }
}

void ResetOffsetMainTexture::OnDisable() {
    if (_material) {
        _material->SetMainTextureOffset({0.0f, 0.0f});
    }
}
