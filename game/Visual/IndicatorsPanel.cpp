#include "game/Visual/IndicatorsPanel.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/FloatingTextFeedback.h"
#include "game/Unit/Unit.h"
#include "game/Visual/FlyingText.h"

namespace {

// A damage rounded up is whole: written without decimals.
std::string RoundedUp(float damage) {
    return std::to_string(static_cast<long long>(std::ceil(damage)));
}

}  // namespace

void IndicatorsPanel::Bind(Velto::FlyingText& flyingText) {
    Unbind();
    _flyingText = &flyingText;
    engine::Ref<IndicatorsPanel> self(this);
    _damageHandler =
        flyingText.OnDamageEvent().Add([self](float damage, const std::string& icon,
                                              const engine::Gradient* color, const glm::vec3& position) {
            if (IndicatorsPanel* panel = self.Get()) {
                panel->SpawnDamageText(damage, icon, color, position);
            }
        });
    _dieHandler = flyingText.OnDieUnit().Add([self](Unit& unit) {
        if (IndicatorsPanel* panel = self.Get()) {
            panel->SpawnXp(unit);
        }
    });
}

void IndicatorsPanel::Unbind() {
    if (Velto::FlyingText* relay = _flyingText.Get()) {
        relay->OnDamageEvent().Remove(_damageHandler);
        relay->OnDieUnit().Remove(_dieHandler);
    }
    _flyingText.Reset();
    _damageHandler = _dieHandler = 0;
}

engine::ui::FloatingTextFeedback* IndicatorsPanel::FeedbackFloatingText() const {
    engine::ui::FeedbackPlayer* player = _feedbackPlayer.Get();
    if (player == nullptr) {
        return nullptr;
    }
    const auto found = player->FeedbacksOf<engine::ui::FloatingTextFeedback>();
    return found.empty() ? nullptr : found.front();
}

void IndicatorsPanel::SpawnDamageText(float damage, const std::string& icon, const engine::Gradient* col,
                                      const glm::vec3& position) {
    engine::ui::FloatingTextFeedback* text = FeedbackFloatingText();
    if (text == nullptr || !_feedbackPlayer->CanPlay()) {
        return;
    }
    text->forceColor = true;
    text->colorGradient = col != nullptr ? *col : _colorUnitDamage;
    text->value = RoundedUp(damage);
    text->icon = icon;
    _feedbackPlayer->PlayAt(position, 1.0f);
}

void IndicatorsPanel::SpawnXp(Unit& unit) {
    engine::ui::FloatingTextFeedback* text = FeedbackFloatingText();
    if (text == nullptr || !_feedbackPlayer->CanPlay()) {
        return;
    }
    // The icon stays as the killing blow's number left it.
    text->forceColor = true;
    text->colorGradient = _colorTakeXp;
    text->value = "+XP";
    _feedbackPlayer->PlayAt(unit.transform().position(), 1.0f);
}

void IndicatorsPanel::OnDestroy() {
    Unbind();
}
