/*
 * Runs one tab's click relay, lock look, badge and size animation. Init hooks the button so that a
 * click is passed on as the tab's own event carrying the tab itself. Both ChangeSize overloads
 * build on StartSequence, which drops the running animation and starts a new one, so the latest
 * call decides where the icon ends up. The lock flag gates pressability and badge changes, which
 * makes the order of Lock, Unlock, Activate and Deactivate matter.
 */
#include "game/UI/Switcher/SwitcherPanelButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Velto::Runeclash::UI {

namespace {

void SetLabelShown(engine::ui::Text* text, bool shown) {
    if (text != nullptr) {
        text->gameObject().SetActive(shown);
    }
}

}  // namespace

void SwitcherPanelButton::Init() {
    // The flag keeps a repeated Init from subscribing twice, which would raise the tab's event
    // twice per click.
    if (!_listening && _button.Get() != nullptr) {
        _clickHandler = _button->onClick().AddListener([this] { _buttonClicked.Invoke(*this); });
        _listening = true;
    }
    _uiRect = &engine::ui::RectTransform::Of(gameObject());
}

void SwitcherPanelButton::Activate() {
    if (_isLocked || _button.Get() == nullptr) {
        return;
    }
    _button->SetInteractable(true);
}

// Must come before Lock when a tab should be both locked and not pressable, since a locked tab
// ignores it. In the same way Unlock has to come before Activate.
void SwitcherPanelButton::Deactivate() {
    if (_isLocked) {
        return;
    }
    if (_button.Get() != nullptr) {
        _button->SetInteractable(false);
    }
    ChangeActiveStateUpgradeIcon(false);
}

void SwitcherPanelButton::Lock() {
    _isLocked = true;
    if (_icon.Get() != nullptr) {
        _icon->SetSprite(_lockSprite);
        _icon->SetColor(_lockColor);
    }
}

void SwitcherPanelButton::Unlock() {
    _isLocked = false;
    if (_icon.Get() != nullptr) {
        _icon->SetSprite(_smallIconSprite);
        _icon->SetColor(_unlockColor);
    }
}

void SwitcherPanelButton::ChangeActiveStateUpgradeIcon(bool isActive) {
    if (_isLocked) {
        return;
    }
    for (const auto& indicator : _upgradeIndicators) {
        if (indicator.Get() != nullptr) {
            indicator->SetActive(isActive);
        }
    }
}

void SwitcherPanelButton::ChangeSize(float duration, bool isActive, bool /*leftIsLock*/,
                                     bool /*rightIsLock*/) {
    if (_background.Get() != nullptr) {
        _background->SetSprite(isActive ? _enableBackSprite : _disableBackSprite);
    }
    if (!isActive) {
        SetLabelShown(_text.Get(), false);
    }
    // The background and label changes above are immediate and outlast this sequence. If the sized
    // overload is called next, it replaces only the animation and queues its own label callback;
    // in the reverse order the size change and icon swap would be lost.
    StartSequence(duration, isActive);
    // Captured as a Ref copy, so the callback tests the label itself when it runs instead of going
    // through the tab.
    const engine::Ref<engine::ui::Text> text = _text;
    _sequence.AppendCallback([text, isActive] {
        if (isActive) {
            SetLabelShown(text.Get(), true);
        }
    });
}

void SwitcherPanelButton::ChangeSize(const glm::vec2& size, float duration,
                                     engine::ui::LayoutGroup* layoutGroup, bool isActive) {
    StartSequence(duration, isActive);
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(gameObject());
    const engine::Ref<engine::ui::LayoutGroup> layout = layoutGroup;
    engine::tween::Tween grow =
        engine::tween::To<glm::vec2>([&rect] { return rect.sizeDelta(); },
                                     [&rect](const glm::vec2& v) { rect.SetSizeDelta(v); }, size, duration);
    // Switching the layout group off and on at each step makes it take in the new width, so the
    // neighbouring tabs follow the growth instead of jumping at the end.
    grow.SetEase(engine::tween::Ease::Linear).SetLink(gameObject()).OnUpdate([layout] {
        if (layout.Get() != nullptr) {
            layout->SetEnabled(false);
            layout->SetEnabled(true);
        }
    });
    // Joined, so the tab grows alongside the icon's move and resize; the callback appended below
    // waits for all of them.
    _sequence.Join(grow);
    const engine::Ref<engine::ui::Text> text = _text;
    const engine::Ref<engine::ui::Image> icon = _icon;
    const std::string sprite = isActive ? _bigIconSprite : _smallIconSprite;
    _sequence.AppendCallback([text, icon, sprite, isActive] {
        if (isActive) {
            SetLabelShown(text.Get(), true);
        }
        if (icon.Get() != nullptr) {
            icon->SetSprite(sprite);
        }
    });
}

void SwitcherPanelButton::StartSequence(float duration, bool isActive) {
    _sequence.Kill();
    _sequence = engine::tween::CreateSequence();
    _sequence.SetLink(gameObject());
    // Without an icon the sequence stays empty but valid, so callers can still join and append to
    // it.
    if (_icon.Get() == nullptr) {
        return;
    }
    engine::ui::RectTransform& icon = engine::ui::RectTransform::Of(_icon->gameObject());
    // The start value is read from the rectangle, so a change cut short carries on from where the
    // icon stands. By default a tab becoming current goes to (0, -65) at 90x90, and one losing
    // that state to (0, -87.5) at 112x112.
    engine::tween::Tween move =
        engine::tween::To<glm::vec2>([&icon] { return icon.anchoredPosition(); },
                                     [&icon](const glm::vec2& v) { icon.SetAnchoredPosition(v); },
                                     isActive ? _targetPos : _defaultPos, duration);
    engine::tween::Tween scale = engine::tween::To<glm::vec2>(
        [&icon] { return icon.sizeDelta(); }, [&icon](const glm::vec2& v) { icon.SetSizeDelta(v); },
        isActive ? _targetScale : _defaultScale, duration);
    move.SetEase(engine::tween::Ease::Linear).SetLink(_icon->gameObject());
    scale.SetEase(engine::tween::Ease::Linear).SetLink(_icon->gameObject());
    _sequence.Append(move).Join(scale);
}

void SwitcherPanelButton::OnDestroy() {
    _sequence.Kill();
    if (_listening && _button.Get() != nullptr) {
        _button->onClick().RemoveListener(_clickHandler);
    }
    _listening = false;
}

}  // namespace Velto::Runeclash::UI
