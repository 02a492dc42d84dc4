#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
class Text;
class UiParticleBurst;
}  // namespace engine::ui

namespace Velto::Runeclash::UI {

class SmoothedTextValue;

// One reward on a round-end screen: the currency's icon, its counting amount and the effect that plays
// while the reward-multiplier skill is in the round.
class EndBattleRewadCell final : public engine::Component {
public:
    // Authored.
    engine::Ref<SmoothedTextValue> _smoothedTextValue;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Text> _text;
    engine::Ref<engine::ui::UiParticleBurst> _effectSkill;

    // The cell on screen with that icon.
    void Show(const std::string& sprite);
    void SetTextValue(int targetValue, int queue, const std::string& prefix, int startValue);
    void EnabledEffect(bool enabled);
};

}  // namespace Velto::Runeclash::UI
