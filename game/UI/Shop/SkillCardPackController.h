#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "game/UI/BasePanel.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace Velto::Velto_Runeclash::Skills {
class ISkill;
}

namespace Velto::Runeclash::UI {

class CardPack;
class PanelSwitcher;
class UIHandler;

// The skill-pack reveal: the cards of the skills a pack opened fly into a window 50 ms apart, face down;
// Open turns them over (stars set to each skill's level); Close sends them, last first, to the spell-book
// tab, then hides the window, destroys the cards, unlocks the tabs and raises WindowCloset. The tabs are
// locked from the first prepared card to the end of its reveal.
// Cards opened during a reveal wait for the next one; AnimatePack with no card raises WindowCloset at once,
// so whoever waits on it is never left waiting.
class SkillCardPackController final : public BasePanel {
public:
    using Skills = std::vector<std::shared_ptr<Velto::Velto_Runeclash::Skills::ISkill>>;
    static constexpr int kCardSpacingMs = 50;

    // Authored.
    engine::Ref<engine::GameObject> _windowContainer;
    engine::Ref<engine::Transform> _containerCard;
    engine::Ref<engine::ui::Button> _buttonOpenCard;
    engine::Ref<engine::ui::Button> _buttonCloseWindow;
    engine::Ref<PanelSwitcher> _panelSwitcher;
    engine::Ref<UIHandler> _uiHandler;
    // Where the cards fly at Close; none: the spell-book tab's button of the tab bar.
    engine::Ref<engine::Transform> _spellTarget;
    // The card templates by name (a pack's card template); _defaultCard for a name not listed.
    std::map<std::string, engine::TemplateRef<CardPack>> _cardTemplates;
    engine::TemplateRef<CardPack> _defaultCard;

    engine::Event<> WindowCloset;

    UIPanels PanelType() const override { return UIPanels::SkillPacksController; }

    // Throws std::invalid_argument naming a missing window, card parent or button.
    void Awake() override;
    void OnDestroy() override;

    // Prepares a card for each opened skill, in order, hidden (during a reveal, for the next one). Throws
    // std::logic_error when there is no card template.
    void OpenPack(const Skills& opened, const std::string& cardTemplate = {});
    // Starts the reveal of the prepared cards.
    void AnimatePack();

    const std::vector<engine::Ref<CardPack>>& CurrentCards() const { return _currentCards; }
    const std::vector<engine::Ref<CardPack>>& WaitingCards() const { return _waitingCards; }
    bool Revealing() const { return _revealing; }
    bool Flipped() const { return _flipped; }

private:
    enum class Step { Idle, FlyingIn, AwaitOpen, Turning, AwaitClose, FlyingOut };

    engine::async::Task<> ShowCards();
    engine::async::Task<> OpenCards();
    engine::async::Task<> CloseCards();
    engine::async::Task<> WaitNoCardPlaying();
    void OnOpen();
    void OnClose();
    void SetButtons(bool open, bool close);
    void LockTabs(bool locked);
    engine::Transform* SpellTarget();

    std::vector<engine::Ref<CardPack>> _currentCards;
    std::vector<engine::Ref<CardPack>> _waitingCards;
    Step _step = Step::Idle;
    bool _revealing = false;
    bool _flipped = false;
    bool _tabsLocked = false;
    bool _awoken = false;
    engine::EventHandlerId _openHandler = 0;
    engine::EventHandlerId _closeHandler = 0;
};

}  // namespace Velto::Runeclash::UI
