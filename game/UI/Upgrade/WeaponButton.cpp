/*
 * Drives one unit button: it forwards clicks with itself as the argument, and its setters write to
 * whichever authored parts are assigned, skipping null ones. Lock and Unlock change the overlay
 * and the clickability together, and TryShowUpgradeIcon turns a statistics difference into the
 * icon and the colour of the power text. Power is separate from the widgets and computes the
 * number from a unit's rows.
 */
#include "game/UI/Upgrade/WeaponButton.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/GameObject.h"

namespace Velto::Runeclash::UI {

void WeaponButton::Awake() {
    // The flag allows one listener at a time, as only one handler id is kept for OnDestroy to
    // remove.
    if (_button.Get() != nullptr && !_listening) {
        _clickHandler = _button->onClick().AddListener([this] { WeaponButtonClicked.Invoke(this); });
        _listening = true;
    }
}

void WeaponButton::OnDestroy() {
    if (_listening && _button.Get() != nullptr) {
        _button->onClick().RemoveListener(_clickHandler);
    }
    _listening = false;
}

void WeaponButton::SetWeaponIcon(const std::string& sprite) {
    if (_weaponIcon.Get() != nullptr) {
        _weaponIcon->SetSprite(sprite);
    }
}

void WeaponButton::SetHeroIcon(const std::string& sprite) {
    if (_heroImage.Get() != nullptr) {
        _heroImage->SetSprite(sprite);
    }
}

void WeaponButton::SetLockText(int level) {
    if (_lockText.Get() != nullptr) {
        _lockText->SetText("lvl " + std::to_string(level));
    }
}

void WeaponButton::SetPowerValue(int value) {
    if (_powerValueText.Get() != nullptr) {
        _powerValueText->SetText(std::to_string(value));
    }
}

void WeaponButton::SetHeroName(const std::string& name) {
    if (_heroName.Get() != nullptr) {
        _heroName->SetText(name);
    }
}

void WeaponButton::Lock() {
    if (_lockTransform.Get() != nullptr) {
        _lockTransform->gameObject().SetActive(true);
    }
    ChangeInteractableState(false);
}

void WeaponButton::Unlock() {
    if (_lockTransform.Get() != nullptr) {
        _lockTransform->gameObject().SetActive(false);
    }
    ChangeInteractableState(true);
}

// Leaves the lock overlay alone, so a caller can block an unlocked button; a later Lock or Unlock
// overrides the value set here.
void WeaponButton::ChangeInteractableState(bool value) {
    if (_button.Get() != nullptr) {
        _button->SetInteractable(value);
    }
}

void WeaponButton::TryShowUpgradeIcon(const Data::UnitStats& diff) {
    // For float, min() is the smallest positive normal number, not the most negative one. Zero and
    // losses therefore fail the comparisons below, and an ordinary positive gain in one of the
    // compared statistics is enough.
    constexpr float kSmallest = std::numeric_limits<float>::min();
    const bool gain = diff.Health > kSmallest || diff.Damage > kSmallest || diff.Armor > kSmallest ||
                      diff.Crit > kSmallest || diff.MoveSpeed > kSmallest || diff.CritChance > kSmallest;
    ChangeVisibleUpgradeIcon(gain);
}

void WeaponButton::ChangeVisibleUpgradeIcon(bool value) {
    if (_upgradeIcon.Get() != nullptr) {
        _upgradeIcon->gameObject().SetActive(value);
    }
    if (_powerValueText.Get() != nullptr) {
        // Green marks a gain and white is the resting colour, so passing false also undoes an
        // earlier tint.
        _powerValueText->SetColor(value ? glm::vec4{0.0f, 1.0f, 0.0f, 1.0f} : glm::vec4{1.0f});
    }
}

bool WeaponButton::UpgradeIconShown() const {
    return _upgradeIcon.Get() != nullptr && _upgradeIcon->gameObject().activeSelf();
}

int WeaponButton::Power(const Data::DiceUnit& unit, int level) {
    if (!unit.Data || unit.Data->Stats.empty()) {
        throw std::out_of_range("Unit " + std::to_string(unit.Id) + " has no statistics to show its power");
    }
    const int count = static_cast<int>(unit.Data->Stats.size());
    // Level 1 reads row 0, and a level past the last row reads the last one: with 3 rows, level 5
    // gives min(4, 2) = 2. Level 0 gives -1 and throws below.
    const int index = std::min(level - 1, count - 1);
    if (index < 0) {
        throw std::out_of_range("A unit's power needs a die level of at least 1, not " +
                                std::to_string(level));
    }
    const Data::UnitStats& stats = (*unit.Data)[index];
    // Multiplied as doubles to keep precision and range before the cut to int; 100.5 * 2 * 1.5 =
    // 301.5 becomes 301.
    const double product = static_cast<double>(stats.Health) * static_cast<double>(stats.Damage) *
                           static_cast<double>(stats.AttackSpeed);
    // NaN has to leave here, because the clamp would not bring it into range and casting it to int
    // is undefined.
    if (std::isnan(product)) {
        return 0;
    }
    const double truncated = std::trunc(product);
    // Clamped before the cast, since converting a double outside int's range is undefined; both
    // limits are exact as doubles.
    return static_cast<int>(
        std::clamp(truncated, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

}  // namespace Velto::Runeclash::UI
