#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/Element/RewardButtons/IconsColorSetter.h"
#include "game/UI/Element/RewardButtons/RewardButton.h"
#include "game/UI/Element/RewardButtons/TextsColorSetter.h"

namespace Velto::Runeclash::UI {

// A reward button with a limited number of attempts (the card panel's take-all: so many per round). Hidden
// means transparent and not touchable; with no attempts left it stays visible but greyed with _fadeColor,
// without its effects, and cannot be pressed.
class RewardAttemptsButton final : public RewardButton {
public:
    static constexpr const char* kAttemptsFormat = "{0}/{1}";

    // Authored.
    std::vector<engine::Ref<engine::ui::Text>> _attemptsTexts;
    std::vector<engine::Ref<engine::ui::Image>> _icons;
    std::vector<engine::Ref<engine::ui::Text>> _texts;
    glm::vec4 _fadeColor{0.5f, 0.5f, 0.5f, 1.0f};

    // Takes the canvas group on its object (adding one when there is none), captures the colours, fills the
    // attempts and hides itself.
    void Init(int maxAttempts);
    void Show();
    void Hide();
    void ShowText();
    void TryCanIntaractble();
    void TryActivate(bool isShowed);
    void RemoveAttempt();
    void RestartAttempts();

    int CurrentAttempts() const { return _currentAttemptsCount; }
    int MaxAttempts() const { return _maxAttemptsCount; }
    // Shown (alpha 1) and touchable now.
    bool IsShown() const;
    bool IsPressable() const;
    // Hidden or without attempts left, it pays nothing.
    bool CanPay() const override;

private:
    int _maxAttemptsCount = 0;
    int _currentAttemptsCount = 0;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    IconsColorSetter _iconsColorSetter;
    TextsColorSetter _textsColorSetter;
};

}  // namespace Velto::Runeclash::UI
