#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Configs/Cube/DiceConfig.h"
#include "game/UI/BasePanel.h"
#include "game/UI/Upgrade/RawUnitView.h"
#include "game/UI/Upgrade/UnitStatViewer.h"
#include "game/UI/Upgrade/UpgradeCollaborators.h"

namespace Velto::Runeclash::UI {

// The page of one unit of a die: name, description, icon and era model, its statistics at the die's level
// with the next level's gain, and arrows and dots over the die's unlocked units (the arrows step from one
// unlocked unit to the next).
class UnitStatsPanel final : public BasePanel {
public:
    static constexpr int _maxUnitCountOnDice = 3;

    // Authored.
    engine::Ref<engine::ui::Text> _unitName;
    engine::Ref<engine::ui::Text> _unitDescription;
    engine::Ref<RawUnitView> _rawUnitView;
    engine::Ref<engine::ui::Image> _weaponIcon;
    std::vector<engine::Ref<engine::ui::Image>> _diceIndicators;
    std::string _notActiveIndicatorSprite;
    std::vector<engine::Ref<UnitStatViewer>> _unitStatViewers;
    engine::Ref<engine::ui::Button> _prevUnitButton;
    engine::Ref<engine::ui::Button> _nextUnitButton;
    std::vector<engine::Ref<engine::ui::Button>> _backButtons;

    engine::Event<> BackButtonClicked;

    UIPanels PanelType() const override { return UIPanels::Upgrade; }

    void Init(const UpgradeCollaborators& collaborators) { _collaborators = collaborators; }
    // The unit at that index of the die's current configuration; an index outside its units shows the first.
    void ShowPanel(int diceId, int currentUnitIndex);
    void UpdateInfo();
    void ShowPrevUnit();
    void ShowNextUnit();

    int CurrentUnitIndex() const { return _currentUnitIndex; }
    const std::shared_ptr<Data::DiceConfig>& Dice() const { return _dice; }

    void Awake() override;
    void OnDestroy() override;

private:
    // The indices of the die's units unlocked at its level, in order.
    std::vector<int> UnlockedUnits(int level) const;

    UpgradeCollaborators _collaborators;
    std::shared_ptr<Data::DiceConfig> _dice;
    std::vector<std::string> _activeIndicatorSprites;
    int _currentUnitIndex = 0;
    bool _listening = false;
    engine::EventHandlerId _prevHandler = 0;
    engine::EventHandlerId _nextHandler = 0;
    std::vector<engine::EventHandlerId> _backHandlers;
};

}  // namespace Velto::Runeclash::UI
