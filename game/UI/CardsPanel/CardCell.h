#pragma once

#include <climits>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/Element/RawCubeImage.h"

namespace Velto::Runeclash::UI {

// One cell of a card body: a background, an icon (offset beside a count, or centred without one), a count
// and a "+n" bonus group.
class CardCell final : public engine::Component {
public:
    static constexpr int kNone = INT_MIN;  // no count, or no bonus
    static constexpr const char* kBonusFormat = "+{0}";

    // Authored.
    engine::Ref<engine::ui::Image> _background;
    engine::Ref<engine::ui::Image> _iconOffsetted;
    engine::Ref<engine::ui::Image> _iconCentered;
    engine::Ref<engine::ui::Text> _count;
    engine::Ref<engine::GameObject> _bonusTransform;
    engine::Ref<engine::ui::Text> _bonusCount;
    engine::Ref<RawCubeImage> _rawImage;
    engine::render::RenderTexturePtr _renderTexture;

    // Sprites by name; an empty icon is no icon.
    void Set(const std::string& background, const std::string& icon, int count = kNone, int bonus = kNone);

    RawCubeImage* RawImage() const { return _rawImage.Get(); }
    const engine::render::RenderTexturePtr& RenderTexture() const { return _renderTexture; }
};

}  // namespace Velto::Runeclash::UI
