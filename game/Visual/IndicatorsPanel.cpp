/*
 * Turns the relay's damage and death events into floating texts. Bind stores handler ids that
 * Unbind later hands back; between them each event leads to a spawn method, which asks CanShow,
 * fills in the one floating-text feedback and plays it at the position. That feedback is shared,
 * so its fields must be set before each PlayAt.
 */
#include "game/Visual/IndicatorsPanel.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/FloatingTextFeedback.h"
#include "game/Unit/Unit.h"
#include "game/Visual/FlyingText.h"

namespace {

// A damage rounded up is whole: written without decimals.
std::string RoundedUp(float damage) {
    // A damage of 12.1 gives 13, and 12.0 stays 12.
    return std::to_string(static_cast<long long>(std::ceil(damage)));
}

}  // namespace

void IndicatorsPanel::Bind(Velto::FlyingText& flyingText) {
    // Drops the earlier relay first, so binding twice doesn't show each hit twice.
    Unbind();
    _flyingText = &flyingText;
    // The handlers hold a Ref and not this, so an event after the panel is gone does nothing.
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
    // If the relay has already gone, its events went with it and only the ids need clearing.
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
    for (const auto& feedback : player->Feedbacks()) {
        // Other feedback kinds in the player are passed over.
        if (auto* text = dynamic_cast<engine::ui::FloatingTextFeedback*>(feedback.get())) {
            return text;
        }
    }
    return nullptr;
}

bool IndicatorsPanel::CanShow() const {
    // Headless with drawing off the texts are seen by nobody: a hit costs no more than this test.
    const auto* render = engine::World::Current().TryExtension<engine::render::RenderSystem>();
    // A world with no render system at all passes this test.
    if (render != nullptr && !render->enabled()) {
        return false;
    }
    const engine::ui::FeedbackPlayer* player = _feedbackPlayer.Get();
    return player != nullptr && player->CanPlay();
}

void IndicatorsPanel::SpawnDamageText(float damage, const std::string& icon, const engine::Gradient* col,
                                      const glm::vec3& position) {
    if (!CanShow()) {
        return;
    }
    engine::ui::FloatingTextFeedback* text = FeedbackFloatingText();
    if (text == nullptr) {
        return;
    }
    text->forceColor = true;
    // Without a gradient the hit takes the panel's own damage colours.
    text->colorGradient = col != nullptr ? *col : _colorUnitDamage;
    text->value = RoundedUp(damage);
    text->icon = icon;
    _feedbackPlayer->PlayAt(position, 1.0f);
}

void IndicatorsPanel::SpawnXp(Unit& unit) {
    if (!CanShow()) {
        return;
    }
    engine::ui::FloatingTextFeedback* text = FeedbackFloatingText();
    if (text == nullptr) {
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
