#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/UI/BasePanel.h"
#include "game/UI/Upgrade/UpgradeCollaborators.h"

namespace Velto::Runeclash::UI {

class CubeStatsPanel;
class CubeView;
class UnitStatsPanel;
class UpgradeMainPanel;

// The Upgrade tab's screen: it hosts the list of dice, the page of one die and the page of one unit, and
// moves between them (a tile opens its die, the arrows step among the owned dice, a unit button opens its
// unit, back returns to the die). From the level that opens the spell book on, every readied round renews
// each die's free level-up.
class UpgradePanel final : public BasePanel {
public:
    // Authored.
    engine::Ref<UpgradeMainPanel> _upgradeMainPanel;
    engine::Ref<CubeStatsPanel> _cubeStatsPanel;
    engine::Ref<UnitStatsPanel> _unitStatsPanel;

    // Raised when a die page is opened from the list.
    engine::Event<> CubeStatsPanelShowed;

    UIPanels PanelType() const override { return UIPanels::Upgrade; }

    using InjectBase = BasePanel;
    void InjectFrom(engine::di::Container& container) override;
    // Any may be missing (a screen's test): the pages then change nothing they cannot reach.
    void Construct(const UpgradeCollaborators& collaborators);

    // Once, from the shell.
    void Init();
    // The Upgrade tab: the list, refreshed (again, when already shown).
    void ShowMainUpgrades();
    int MainUpgradesShown() const { return _mainUpgradesShown; }

    void ShowCubeStatsPanel(const std::shared_ptr<Data::DiceConfig>& dice);
    void ShowUnitsStatPanel(int unitIndex);
    void ShowNextCube();
    void ShowPrevCube();
    const std::shared_ptr<Data::DiceConfig>& CurrentDice() const { return _currentDiceConfig; }

    // For the upgrade tutorial.
    void ChangeScrollMainPanelLockState(bool locked);
    void ChangeWeaponButtonActivateState(int index, bool interactable);
    void ChangeLockStateCubeView(bool interactable, int exceptionIndex);
    void ChangeLockStateSwitchArrows(bool interactable);

    // The bus subscription Init made goes with the panel even when it was never shown (a panel that never
    // woke gets no OnDestroy); the bus is the project's and outlives every scene.
    ~UpgradePanel() override;

    void Awake() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    void OnRoundReady(GameEvent e, const std::any& payload);
    void HidePreviews();
    void StepCube(int step);

    UpgradeCollaborators _collaborators;
    std::shared_ptr<Data::DiceConfig> _currentDiceConfig;
    int _mainUpgradesShown = 0;
    bool _hooked = false;
    bool _subscribed = false;
    engine::EventHandlerId _tileHandler = 0;
    engine::EventHandlerId _prevHandler = 0;
    engine::EventHandlerId _nextHandler = 0;
    engine::EventHandlerId _weaponHandler = 0;
    engine::EventHandlerId _backHandler = 0;
};

}  // namespace Velto::Runeclash::UI
