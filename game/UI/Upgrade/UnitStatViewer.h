#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/Upgrade/UnitStatType.h"

namespace Velto::Runeclash::UI {

// One statistic row: the value now and, when the next level brings a gain, the value then. The die page's
// cooldown row uses it too.
class UnitStatViewer final : public engine::Component {
public:
    // Authored.
    UnitStatType _type = UnitStatType::Health;
    engine::Ref<engine::ui::Image> _background;
    engine::Ref<engine::ui::Image> _upgradeIcon;  // may be none
    engine::Ref<engine::ui::Text> _valueText;
    engine::Ref<engine::ui::Text> _nextValueText;
    engine::Ref<engine::ui::HorizontalLayoutGroup> _horizontalLayoutGroup;

    UnitStatType Type() const { return _type; }

    // "120.0" and, only when diff > 0, the background, the upgrade icon and "150.0" (value + diff).
    void Show(float value, float diff);
    // "2.50s" and, only when diff is not 0, the signed change ("-0.25", "+0.10").
    void ShowCooldown(float value, float diff);
    void SetVisibleUpgrade(bool value);

    // Fixed decimals ("120.0"), and the signed form with two decimals ("+0.25", "-0.25").
    static std::string Fixed(float value, int decimals);
    static std::string FormatDiffFloat(float value);

private:
    void Relayout();
};

}  // namespace Velto::Runeclash::UI
