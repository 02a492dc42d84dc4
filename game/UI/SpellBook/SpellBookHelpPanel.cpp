/*
 * Shows one page of help objects at a time and steps through them with a button. Enabling the
 * panel returns it to the first page and attaches the button listeners, disabling it detaches
 * them, so Show and Hide drive both through the active state. The page changes go through SetPage,
 * which keeps _currentPage in range.
 */
#include "game/UI/SpellBook/SpellBookHelpPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Velto::Runeclash::UI {

void SpellBookHelpPanel::Show() {
    gameObject().SetActive(true);
}

void SpellBookHelpPanel::Hide() {
    gameObject().SetActive(false);
}

void SpellBookHelpPanel::NextPage() {
    ++_currentPage;
    if (_currentPage >= static_cast<int>(_pages.size())) {
        Hide();
        TutorialCompleted.Invoke();
    }
    // After the last page this still runs on the closed panel and pulls the index back: with 3
    // pages, 2 becomes 3, the panel closes, and the clamp gives 2 again.
    SetPage(_currentPage);
}

void SpellBookHelpPanel::SetPage(int page) {
    // Without this return the clamp below would get an upper bound of -1, under its lower bound,
    // which std::clamp does not allow.
    if (_pages.empty()) {
        return;
    }
    _currentPage = std::clamp(page, 0, static_cast<int>(_pages.size()) - 1);
    // Everything is hidden before the chosen page is shown, so an object listed on two pages ends
    // up visible.
    for (const HelpPanelPageData& data : _pages) {
        for (const auto& object : data.Objects) {
            if (engine::GameObject* shown = object.Get()) {
                shown->SetActive(false);
            }
        }
    }
    for (const auto& object : _pages[static_cast<std::size_t>(_currentPage)].Objects) {
        if (engine::GameObject* shown = object.Get()) {
            shown->SetActive(true);
        }
    }
    UpdateNextPageButtonInfo();
}

void SpellBookHelpPanel::UpdateNextPageButtonInfo() {
    if (engine::ui::Text* text = _nextButtonText.Get()) {
        const bool last = _currentPage >= static_cast<int>(_pages.size()) - 1;
        text->SetText(last ? _nextButtonLastPageText : _nextButtonPageText);
    }
}

void SpellBookHelpPanel::ChangeVisibleCloseButton(bool value) {
    if (engine::ui::Button* close = _closeButton.Get()) {
        close->gameObject().SetActive(value);
    }
}

void SpellBookHelpPanel::OnEnable() {
    SetPage(0);
    // A zero id means no listener is attached, which keeps one click from turning two pages.
    if (engine::ui::Button* next = _nextButton.Get(); next != nullptr && _nextHandler == 0) {
        _nextHandler = next->onClick().AddListener([this] { NextPage(); });
    }
    if (engine::ui::Button* close = _closeButton.Get(); close != nullptr && _closeHandler == 0) {
        _closeHandler = close->onClick().AddListener([this] { Hide(); });
    }
}

void SpellBookHelpPanel::OnDisable() {
    if (engine::ui::Button* next = _nextButton.Get()) {
        next->onClick().RemoveListener(_nextHandler);
    }
    if (engine::ui::Button* close = _closeButton.Get()) {
        close->onClick().RemoveListener(_closeHandler);
    }
    _nextHandler = _closeHandler = 0;
}

}  // namespace Velto::Runeclash::UI
