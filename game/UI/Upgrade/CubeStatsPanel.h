#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Configs/Cube/DiceConfig.h"
#include "game/UI/BasePanel.h"
#include "game/UI/Element/RawCubeImage.h"
#include "game/UI/Element/RewardButtons/CubeRewardUpgradeButton.h"
#include "game/UI/Upgrade/UnitStatViewer.h"
#include "game/UI/Upgrade/UpgradeCollaborators.h"
#include "game/UI/Upgrade/UpgradeViewer.h"
#include "game/UI/Upgrade/WeaponButton.h"

namespace Velto::Runeclash::UI {

// The page of one die: level, experience, cooldown, its units and faces, the level-up button and the free
// level-up button.
//
// A level-up checks again at the press that the die is owned, has the experience of its level's cap, can
// rise (IsDiceUpgradable) and is below the MAX row; otherwise nothing is spent. The free level-up is offered
// and pays only while free level-ups are on, the die took none since they were last renewed, it cannot be
// bought with experience now and it can rise; each die id 1 to 4 pays with its own advertisement type (9 to
// 12), any other grants nothing. Either way the free button ends not interactable.
class CubeStatsPanel final : public BasePanel {
public:
    // The advertisement type of a die's free level-up: 9 to 12 for die ids 1 to 4, else 0 (none).
    static int AdsTypeOf(int diceId);

    // Authored.
    engine::Ref<engine::ui::Button> _upgradeButton;
    engine::Ref<engine::ui::Text> _upgradeButtonText;  // the button's label
    engine::Ref<engine::ui::Text> _upgradeButtonProgressText;
    engine::Ref<engine::ui::RectTransform> _shine;
    engine::Ref<CubeRewardUpgradeButton> _rewardButton;
    std::vector<engine::Ref<engine::ui::Text>> _rewardButtonProgressTexts;
    std::vector<engine::Ref<WeaponButton>> _weaponButtons;
    engine::Ref<engine::ui::Button> _prevCubeButton;
    engine::Ref<engine::ui::Button> _nextCubeButton;
    engine::Ref<engine::ui::Image> _prevCubeIcon;
    engine::Ref<engine::ui::Image> _nextCubeIcon;
    engine::Ref<engine::ui::RectTransform> _upgradeVFX;
    std::string _levelUpSFX;
    engine::Ref<RawCubeImage> _cubeRawImage;
    engine::render::RenderTexturePtr _renderTexture;
    std::vector<engine::Ref<engine::ui::Image>> _cubeXPObjectIcons;
    engine::Ref<engine::ui::Text> _eraText;
    engine::Ref<engine::ui::Text> _levelText;
    engine::Ref<UnitStatViewer> _statCooldowViewer;
    std::vector<engine::Ref<UpgradeViewer>> _upgradeViewers;

    engine::Event<> PrevCubeButtonClicked;
    engine::Event<> NextCubeButtonClicked;
    engine::Event<int> WeaponButtonClicked;

    UIPanels PanelType() const override { return UIPanels::Upgrade; }

    void Init(const UpgradeCollaborators& collaborators) { _collaborators = collaborators; }
    // The page of that die's current configuration; a die without one leaves the page empty.
    void ShowPanel(int diceId);
    void UpdateInfo();
    void ShowSwitchButtons();

    // The level-up button's press and the free button's pay-out.
    void Upgrade();
    void RewardUpgrade();

    // Free level-ups on, every die's free level-up renewed.
    void RenewFreeUpgrades();
    bool FreeUpgradesOn() const { return _isCanRewardUpgrade; }
    bool TookFreeUpgrade(int diceId) const;
    // Whether the die's free level-up is offered now (the page's button and the list's tile mark).
    bool FreeUpgradeOffered(const Data::DiceConfig& dice) const;
    // Whether the die's page would let it level up now: its colour's experience meets the level's cap, or
    // its free level-up is offered (the upgrade tutorial waits for one).
    bool CanLevelUp(const Data::DiceConfig& dice) const;
    // The same for the die of that id among the balance's dice; false when there is none.
    bool CanLevelUp(int diceId) const;

    const std::shared_ptr<Data::DiceConfig>& Dice() const { return _dice; }
    bool AttentionPlaying() const { return _attentionPlaying; }
    int UpgradeEffectsPlayed() const { return _effectsPlayed; }
    void ChangeLockStateSwitchArrows(bool interactable);

    void Awake() override;
    void OnDestroy() override;

private:
    // Below the MAX row and IsDiceUpgradable.
    bool CanRise(const Data::DiceConfig& dice, int level) const;
    void LevelUp(const Data::DiceConfig& dice, int level);
    void UpdateUnits(const Data::DiceConfig& dice, int level, bool can);
    void UpdateFaces(const Data::DiceConfig& dice, int level, bool can);
    void UpdateButtons(const Data::DiceConfig& dice, int level, bool can);

    UpgradeCollaborators _collaborators;
    std::shared_ptr<Data::DiceConfig> _dice;
    bool _isCanRewardUpgrade = false;
    std::vector<int> _diceIdsRewardGeted;
    bool _attentionPlaying = false;
    int _effectsPlayed = 0;
    bool _listening = false;
    engine::EventHandlerId _upgradeHandler = 0;
    engine::EventHandlerId _rewardHandler = 0;
    engine::EventHandlerId _prevHandler = 0;
    engine::EventHandlerId _nextHandler = 0;
    std::vector<engine::EventHandlerId> _weaponHandlers;
};

}  // namespace Velto::Runeclash::UI
