/*
 * Forwards each call on a reward cell to the component it holds a reference to, and skips the call
 * when that reference is empty.
 */
#include "game/UI/RoundEnd/EndBattleRewadCell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleBurst.h"
#include "game/UI/RoundEnd/SmoothedTextValue.h"

namespace Velto::Runeclash::UI {

void EndBattleRewadCell::Show(const std::string& sprite) {
    // Comes before any SetTextValue: StartSmooth returns without writing while its own object is
    // inactive in the hierarchy.
    gameObject().SetActive(true);
    if (engine::ui::Image* icon = _icon.Get()) {
        icon->SetSprite(sprite);
    }
}

void EndBattleRewadCell::SetTextValue(int targetValue, int queue, const std::string& prefix, int startValue) {
    if (SmoothedTextValue* smoothed = _smoothedTextValue.Get()) {
        smoothed->StartSmooth(_text.Get(), startValue, targetValue, queue, prefix);
    }
}

void EndBattleRewadCell::EnabledEffect(bool enabled) {
    if (engine::ui::UiParticleBurst* effect = _effectSkill.Get()) {
        effect->gameObject().SetActive(enabled);
    }
}

}  // namespace Velto::Runeclash::UI
