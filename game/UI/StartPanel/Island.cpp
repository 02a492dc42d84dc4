/*
 * Switches an island's look and makes it bob. Locking changes the icon's sprite and fading changes
 * its colour, so the two states combine freely. Update moves the island only while animation is
 * on, around the position stored by Awake.
 */
#include "game/UI/StartPanel/Island.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Velto::Runeclash::UI {

void Island::Awake() {
    _defaultPosition = engine::ui::RectTransform::Of(gameObject()).anchoredPosition();
}

void Island::Lock() {
    _locked = true;
    if (_lockImage.Get() != nullptr) {
        _lockImage->SetActive(true);
    }
    if (_icon.Get() != nullptr) {
        _icon->SetSprite(_deactivateSprite);
    }
}

void Island::Unlock() {
    _locked = false;
    if (_lockImage.Get() != nullptr) {
        _lockImage->SetActive(false);
    }
    if (_icon.Get() != nullptr) {
        _icon->SetSprite(_activateSprite);
    }
}

void Island::Fade() {
    if (_icon.Get() != nullptr) {
        _icon->SetColor(_fadeColor);
    }
}

void Island::Unfade() {
    if (_icon.Get() != nullptr) {
        _icon->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    }
}

void Island::Update() {
    if (!_isAnimate) {
        return;
    }
    auto& rect = engine::ui::RectTransform::Of(gameObject());
    const float y =
        _defaultPosition.y - kOffsetForContainer + _amplitude * std::sin(engine::Time::time() * _speedFly);
    rect.SetAnchoredPosition({rect.anchoredPosition().x, y});
}

}  // namespace Velto::Runeclash::UI
