#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/UI/BasePanel.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace Velto::Velto_Runeclash::Skills {
class ISkill;
}

namespace Velto::Runeclash::UI {

// The skill-pack reveal: the cards of the skills a pack opened are shown in a window; Open turns them,
// Close ends the reveal and raises WindowCloset. Cards opened during a reveal wait for the next one;
// AnimatePack with no card raises WindowCloset at once, so whoever waits on it is never left waiting.
class SkillCardPackController final : public BasePanel {
public:
    using Skills = std::vector<std::shared_ptr<Velto::Velto_Runeclash::Skills::ISkill>>;

    // Authored.
    engine::Ref<engine::GameObject> _windowContainer;
    engine::Ref<engine::ui::Button> _buttonOpenCard;
    engine::Ref<engine::ui::Button> _buttonCloseWindow;

    engine::Event<> WindowCloset;

    UIPanels PanelType() const override { return UIPanels::SkillPacksController; }

    // Throws std::invalid_argument naming a missing window or button.
    void Awake() override;
    void OnDestroy() override;

    // Prepares the cards of the opened skills, in order (during a reveal, for the next one).
    void OpenPack(const Skills& opened);
    // Starts the reveal of the prepared cards.
    void AnimatePack();

    const Skills& CurrentCards() const { return _currentCards; }
    const Skills& WaitingCards() const { return _waitingCards; }
    bool Revealing() const { return _revealing; }
    bool Flipped() const { return _flipped; }

private:
    void OnOpen();
    void OnClose();
    void SetButtons(bool open, bool close);

    Skills _currentCards;
    Skills _waitingCards;
    bool _revealing = false;
    bool _flipped = false;
    bool _awoken = false;
    engine::EventHandlerId _openHandler = 0;
    engine::EventHandlerId _closeHandler = 0;
};

}  // namespace Velto::Runeclash::UI
