#include "game/UI/Upgrade/UnitStatViewer.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "game/UI/OptionalWidgets.h"

namespace Velto::Runeclash::UI {

std::string UnitStatViewer::Fixed(float value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%.*f", decimals, static_cast<double>(value));
    std::string text = buffer;
    // A value that rounds to zero prints without its minus sign.
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

std::string UnitStatViewer::FormatDiffFloat(float value) {
    const std::string digits = Fixed(std::fabs(value), 2);
    // Zero and positive values take the plus sign, as the first section of the format does.
    const bool negative = value < 0.0f && digits != Fixed(0.0f, 2);
    return (negative ? "-" : "+") + digits;
}

void UnitStatViewer::Show(float value, float diff) {
    const bool gain = diff > 0.0f;
    SetActiveIfSet(_background.Get(), gain);
    SetTextIfSet(_valueText.Get(), Fixed(value, 1));
    SetTextIfSet(_nextValueText.Get(), Fixed(value + diff, 1));
    SetVisibleUpgrade(gain);
    Relayout();
}

void UnitStatViewer::ShowCooldown(float value, float diff) {
    SetTextIfSet(_valueText.Get(), Fixed(value, 2) + "s");
    SetTextIfSet(_nextValueText.Get(), FormatDiffFloat(diff));
    SetActiveIfSet(_nextValueText.Get(), diff != 0.0f);
}

void UnitStatViewer::SetVisibleUpgrade(bool value) {
    SetActiveIfSet(_upgradeIcon.Get(), value);
    SetActiveIfSet(_nextValueText.Get(), value);
}

void UnitStatViewer::Relayout() {
    // Switched off and on so that the row measures its texts again.
    if (engine::ui::HorizontalLayoutGroup* layout = _horizontalLayoutGroup.Get()) {
        layout->SetEnabled(false);
        layout->SetEnabled(true);
    }
}

}  // namespace Velto::Runeclash::UI
