#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Configs/Cube/DiceConfig.h"
#include "game/UI/Upgrade/UpgradeCollaborators.h"

namespace Velto::Runeclash::UI {

// One tile of the upgrade list: an owned die with its level and experience, or a die still locked (the
// level that brings it) or a coming-soon slot.
class CubeView final : public engine::Component {
public:
    // Authored: the unlocked part.
    engine::Ref<engine::ui::RectTransform> _unlockTransform;
    engine::Ref<engine::ui::Button> _back;
    engine::Ref<engine::ui::Image> _backImage;
    engine::Ref<engine::ui::Text> _levelText;
    engine::Ref<engine::ui::Slider> _progressSlider;
    engine::Ref<engine::ui::Image> _fill;
    engine::Ref<engine::ui::Text> _progressText;
    std::vector<engine::Ref<engine::ui::RectTransform>> _upgradeIcons;
    engine::Ref<engine::ui::Image> _rewardUpgradeIcon;
    // Authored: the locked part.
    engine::Ref<engine::ui::RectTransform> _lockTransform;
    engine::Ref<engine::ui::RectTransform> _lockTextTransform;
    engine::Ref<engine::ui::Text> _targetLevelText;
    engine::Ref<engine::ui::RectTransform> _lockComingSoonTransform;

    engine::Event<CubeView*> ButtonClicked;

    const std::shared_ptr<Data::DiceConfig>& Dice() const { return _dice; }
    void SetDice(std::shared_ptr<Data::DiceConfig> dice) { _dice = std::move(dice); }
    void Init(const UpgradeCollaborators& collaborators) { _collaborators = collaborators; }

    void ShowUnlockPart();
    void HideUnlockPart();
    // The locked part: the level text with the die, the coming-soon part without one.
    void ShowLockPart();
    void HideLockPart();
    // The owned die's level, experience, bar, picture and level-up marks.
    void UpdateUnlockState();
    void ShowRewardIndicator(bool value);
    bool RewardIndicatorShown() const;
    bool UpgradeIconsShown() const;
    // The tile takes presses or not (the tutorial).
    void ChangeInteractable(bool value);

    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Data::DiceConfig> _dice;
    UpgradeCollaborators _collaborators;
    engine::EventHandlerId _clickHandler = 0;
    bool _listening = false;
};

}  // namespace Velto::Runeclash::UI
