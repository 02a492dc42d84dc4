#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Configs/Cube/DiceUnit.h"
#include "game/Configs/Units/UnitStats.h"

namespace Velto::Runeclash::UI {

// A unit's button on the die page: its weapon, hero picture, name and power, or the level that unlocks it.
class WeaponButton final : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::ui::Image> _weaponIcon;
    engine::Ref<engine::ui::Image> _upgradeIcon;
    engine::Ref<engine::ui::Image> _heroImage;
    engine::Ref<engine::ui::Text> _lockText;
    engine::Ref<engine::ui::Text> _powerValueText;
    engine::Ref<engine::ui::Text> _heroName;
    engine::Ref<engine::ui::RectTransform> _lockTransform;
    engine::Ref<engine::ui::Button> _button;

    // Raised with the button itself by a click.
    engine::Event<WeaponButton*> WeaponButtonClicked;

    void SetWeaponIcon(const std::string& sprite);
    void SetHeroIcon(const std::string& sprite);
    void SetLockText(int level);  // "lvl {0}"
    void SetPowerValue(int value);
    void SetHeroName(const std::string& name);
    void Lock();
    void Unlock();
    void ChangeInteractableState(bool value);
    // The upgrade icon when the difference has a gain in health, damage, armour, crit, move speed or crit
    // chance; else hidden.
    void TryShowUpgradeIcon(const Data::UnitStats& diff);
    // The icon shown also tints the power green, hidden makes it white.
    void ChangeVisibleUpgradeIcon(bool value);
    bool UpgradeIconShown() const;

    // Health x Damage x AttackSpeed of the unit's statistics entry min(level - 1, count - 1), whatever level
    // unlocks the unit; truncated toward zero and kept within the int range. Throws std::out_of_range for a
    // level below 1 or a unit without statistics.
    static int Power(const Data::DiceUnit& unit, int level);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::EventHandlerId _clickHandler = 0;
    bool _listening = false;
};

}  // namespace Velto::Runeclash::UI
