/*
 * Lets the tutorial runner move, size and hide the hole and change its picture. Place and
 * visibility go to the object's transform, size to its rectangle and the picture to the cutout.
 */
#include "game/CoreTutorial/MaskItem.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace CoreTutorial {

void MaskItem::SetActive(bool value) {
    // Hiding only shrinks the object, so its place and size can still be set while hidden.
    transform().SetLocalScale(glm::vec3(value ? 1.0f : kHiddenScale));
}

glm::vec3 MaskItem::Position() const {
    return transform().position();
}

void MaskItem::SetPosition(const glm::vec3& position) {
    transform().SetPosition(position);
}

glm::vec2 MaskItem::Size() const {
    const auto* rect = GetComponent<engine::ui::RectTransform>();
    return rect != nullptr ? glm::vec2(rect->rect().width, rect->rect().height) : glm::vec2(0.0f);
}

void MaskItem::SetSize(const glm::vec2& size) {
    if (auto* rect = GetComponent<engine::ui::RectTransform>()) {
        rect->SetSizeWithCurrentAnchors(engine::ui::RectAxis::Horizontal, size.x);
        rect->SetSizeWithCurrentAnchors(engine::ui::RectAxis::Vertical, size.y);
    }
}

const std::string& MaskItem::Sprite() const {
    // The result is a reference, so the case without a cutout needs a member to refer to; a
    // temporary would dangle.
    return _cutout.Get() != nullptr ? _cutout->sprite() : _noSprite;
}

void MaskItem::SetSprite(const std::string& sprite) {
    if (engine::ui::CutoutMask* cutout = _cutout.Get()) {
        cutout->SetSprite(sprite);
    }
}

}  // namespace CoreTutorial
