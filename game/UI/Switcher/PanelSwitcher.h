#pragma once

#include <any>
#include <array>

#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/UI/BasePanel.h"
#include "game/UI/Switcher/SwitcherButtonType.h"
#include "game/Utils/GameEvent.h"

namespace engine::ui {
class LayoutGroup;
}
namespace Velto {
class DiceConfigsController;
}
namespace Velto::Runeclash::Data {
class GameBalance;
class PlayerSave;
}  // namespace Velto::Runeclash::Data
namespace Velto::Velto_Runeclash::Skills {
class ResourceController;
class SkillBuyer;
}  // namespace Velto::Velto_Runeclash::Skills
namespace ResultOwnerSystem {
class ResultOwnersContainer;
}

namespace Velto::Runeclash::UI {

class ContainerButtonSizeChanger;
class SwitcherPanelButton;

// The bottom tab bar: five tabs in SwitcherButtonType order that open by the saved level, carry the upgrade
// and spell-book badges, and report presses as ButtonClicked(index). The Battle tab starts current. The
// current tab cannot be pressed, except the Upgrade tab, whose press re-opens the upgrade list.
class PanelSwitcher final : public BasePanel {
public:
    static constexpr int kTabCount = 5;

    // Authored.
    engine::Ref<engine::ui::LayoutGroup> _layoutGroup;
    std::array<engine::Ref<SwitcherPanelButton>, kTabCount> _panelButtons;
    engine::Ref<ContainerButtonSizeChanger> _containerButtonSizeChanger;
    float _duration = 0.1f;

    void InjectFrom(engine::di::Container& container) override;
    // Any may be missing (a screen's test): a badge without what it reads stays dark.
    void Construct(Data::GameBalance* balance, DiceConfigsController* diceConfigsController,
                   Data::PlayerSave* playerSave,
                   ResultOwnerSystem::ResultOwnersContainer* resultOwnersContainer,
                   Velto_Runeclash::Skills::SkillBuyer* skillBuyer,
                   Velto_Runeclash::Skills::ResourceController* resourceController);
    UIPanels PanelType() const override { return UIPanels::Switcher; }

    // Once, from the shell. Throws std::logic_error when a tab is missing.
    void Init();
    // As a press of tab `index`, then that tab is unlocked and made not pressable.
    void ClickButton(int index);
    // Tutorial lock mode on: every tab but `buttonExeption` (-1: none) not pressable.
    void LockButtonsInTutorial(int buttonExeption);
    // Tutorial lock mode off: every unlocked tab but `buttonExeption` pressable.
    void UnlockButtonsInTutorial(int buttonExeption);
    // The first tab of that kind, else the first tab.
    SwitcherPanelButton* GetSwitchPanel(SwitcherButtonType type) const;
    // The row slides in from below to its rest position.
    void RolloutBottomAnimation();
    void UnlockButton(int index);

    engine::Event<int>& ButtonClicked() { return _buttonClicked; }
    SwitcherPanelButton* CurrentButton() const { return _currentPanelButton.Get(); }
    bool IsTutorial() const { return _isTutorial; }

    ~PanelSwitcher() override;

private:
    void OnButtonClicked(SwitcherPanelButton& button);
    void OnRoundRequestRestart(GameEvent e, const std::any& payload);
    void TryOpenByLevel();
    void UpdateUpgradeBadge();
    void UpdateSpellBookBadge();
    bool CanUpgradeSomeDie() const;
    SwitcherPanelButton& Tab(int index) const;
    void ResizeTab(int index, bool isActive);
    void Unsubscribe();

    Data::GameBalance* _balance = nullptr;
    DiceConfigsController* _diceConfigsController = nullptr;
    Data::PlayerSave* _playerSave = nullptr;
    ResultOwnerSystem::ResultOwnersContainer* _resultOwnersContainer = nullptr;
    Velto_Runeclash::Skills::SkillBuyer* _skillBuyer = nullptr;
    Velto_Runeclash::Skills::ResourceController* _resourceController = nullptr;

    engine::Ref<SwitcherPanelButton> _currentPanelButton;
    bool _isTutorial = false;
    glm::vec2 _defaultLayoutAnchoredPos{0.0f, 0.0f};
    engine::tween::Tween _rollout;
    std::array<engine::EventHandlerId, kTabCount> _tabHandlers{};
    bool _initialized = false;
    GlobalGameEventBus* _subscribedBus = nullptr;
    engine::Event<int> _buttonClicked;
};

}  // namespace Velto::Runeclash::UI
