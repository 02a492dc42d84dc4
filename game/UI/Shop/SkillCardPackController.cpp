#include "game/UI/Shop/SkillCardPackController.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Velto::Runeclash::UI {

void SkillCardPackController::Awake() {
    BasePanel::Awake();
    if (_windowContainer.Get() == nullptr) {
        throw std::invalid_argument("SkillCardPackController needs its window");
    }
    if (_buttonOpenCard.Get() == nullptr || _buttonCloseWindow.Get() == nullptr) {
        throw std::invalid_argument("SkillCardPackController needs its Open and Close buttons");
    }
    _openHandler = _buttonOpenCard->onClick().AddListener([this] { OnOpen(); });
    _closeHandler = _buttonCloseWindow->onClick().AddListener([this] { OnClose(); });
    _windowContainer->SetActive(false);
    SetButtons(false, false);
    _awoken = true;
}

void SkillCardPackController::OnDestroy() {
    if (!_awoken) {
        return;
    }
    if (engine::ui::Button* button = _buttonOpenCard.Get()) {
        button->onClick().RemoveListener(_openHandler);
    }
    if (engine::ui::Button* button = _buttonCloseWindow.Get()) {
        button->onClick().RemoveListener(_closeHandler);
    }
}

void SkillCardPackController::OpenPack(const Skills& opened) {
    Skills& target = _revealing ? _waitingCards : _currentCards;
    target.insert(target.end(), opened.begin(), opened.end());
}

void SkillCardPackController::AnimatePack() {
    if (_revealing) {
        return;
    }
    if (_currentCards.empty()) {
        WindowCloset.Invoke();
        return;
    }
    _revealing = true;
    _flipped = false;
    _windowContainer->SetActive(true);
    SetButtons(true, false);
}

void SkillCardPackController::OnOpen() {
    if (!_revealing || _flipped) {
        return;
    }
    _flipped = true;
    SetButtons(false, true);
}

void SkillCardPackController::OnClose() {
    if (!_revealing || !_flipped) {
        return;
    }
    SetButtons(false, false);
    _windowContainer->SetActive(false);
    _currentCards = std::move(_waitingCards);
    _waitingCards.clear();
    _revealing = false;
    _flipped = false;
    WindowCloset.Invoke();
}

void SkillCardPackController::SetButtons(bool open, bool close) {
    _buttonOpenCard->gameObject().SetActive(open);
    _buttonCloseWindow->gameObject().SetActive(close);
}

}  // namespace Velto::Runeclash::UI
