/*
 * Dresses a card for one skill and reports to a currency view when the card's effect sequence
 * completes. SetFrontSprite fills in the visuals and attaches the completion handler,
 * SetTargetPosition aims the sequence's move step, and Play and Resume drive the sequence. Both
 * setup calls belong before Play, so that the run has its target and its report. Detach ends the
 * reporting when the card is disabled, destroyed or dressed again.
 */
#include "game/UI/Shop/CardPack.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/PositionFeedback.h"
#include "engine/ui/Text.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/SkillBookSlotConfig.h"
#include "game/UI/EndReward/CurrencyViewBase.h"
#include "game/UI/SpellBook/SpellBookSlotStarsContainer.h"
#include "game/Visual/DiceIconSprites.h"

namespace Velto::Runeclash::UI {

void CardPack::SetFrontSprite(const Velto_Runeclash::Skills::SkillConfigBase& config,
                              CurrencyViewBase* expView,
                              std::shared_ptr<Velto_Runeclash::Skills::ISkill> spell) {
    // Checked before anything is changed, so a card without a player throws with its old look and
    // handler intact.
    engine::ui::FeedbackPlayer* player = _feedbackPlayer.Get();
    if (player == nullptr) {
        throw std::invalid_argument("CardPack '" + gameObject().name() + "' has no effect sequence");
    }
    if (_slotConfig != nullptr) {
        const auto& sprites = _slotConfig->GetSprites(config.SpellCategoryType());
        if (engine::ui::Image* cube = _cubeImg.Get()) {
            cube->SetSprite(sprites.CubeImg);
            // A category without a cube sprite hides the cube image, and a later one that has a
            // sprite shows it again.
            cube->gameObject().SetActive(!sprites.CubeImg.empty());
        }
        if (engine::ui::Image* enabled = _enabledBg.Get()) {
            enabled->SetSprite(sprites.EnabledBg);
            enabled->SetColor(Velto::DiceIconSprites::ColourOf(config.SpellCategoryType()));
        }
        if (engine::ui::Image* stars = _starsBg.Get()) {
            stars->SetSprite(sprites.StarsBg);
        }
    }
    if (engine::ui::Image* icon = _spellIcon.Get()) {
        icon->SetSprite(config.RectangleIcon());
    }
    if (engine::ui::Text* name = _abilityNameText.Get()) {
        name->SetText(config.SpellName());
    }
    if (SpellBookSlotStarsContainer* stars = _spellBookSlotStars.Get()) {
        // Starts with no stars; EnabledStars later shows the skill's level.
        stars->SetCount(0, false);
    }
    // Drops the handler of an earlier call; otherwise a card dressed twice would report 2 for one
    // completed run.
    Detach();
    // Shared ownership keeps the skill alive for EnabledStars. It may be null, and then the stars
    // stay at 0.
    _spell = std::move(spell);
    _expViewRef = expView;
    _completedHandler = player->Completed().Add([this] {
        // The view is looked up at completion, not at setup; without one the completion is
        // ignored.
        if (CurrencyViewBase* view = _expViewRef.Get()) {
            view->OnExpObjectReached(1);
        }
    });
    _attached = true;
}

void CardPack::SetTargetPosition(engine::Transform* target) {
    engine::ui::FeedbackPlayer* player = _feedbackPlayer.Get();
    // A missing player and a missing move step end in the same exception.
    auto* move = player != nullptr ? player->Find<engine::ui::PositionFeedback>(kMoveLabel) : nullptr;
    if (move == nullptr) {
        throw std::invalid_argument("CardPack '" + gameObject().name() + "' has no '" + kMoveLabel +
                                    "' step");
    }
    move->SetDestination(target);
}

void CardPack::EnabledStars() {
    if (SpellBookSlotStarsContainer* stars = _spellBookSlotStars.Get();
        stars != nullptr && _spell != nullptr) {
        stars->SetCount(_spell->Level(), true);
    }
}

void CardPack::Play() {
    if (engine::ui::FeedbackPlayer* player = _feedbackPlayer.Get()) {
        player->Play();
    }
}

void CardPack::Resume() {
    if (engine::ui::FeedbackPlayer* player = _feedbackPlayer.Get()) {
        player->Resume();
    }
}

bool CardPack::IsPlayed() const {
    const engine::ui::FeedbackPlayer* player = _feedbackPlayer.Get();
    return player != nullptr && player->IsPlaying();
}

// Disabling ends the reporting for good: enabling the card again does not attach the handler,
// SetFrontSprite does.
void CardPack::OnDisable() {
    Detach();
}

void CardPack::OnDestroy() {
    Detach();
}

void CardPack::Detach() {
    if (!_attached) {
        return;
    }
    // OnDestroy may follow OnDisable, and the cleared flag turns the second call into a no-op.
    _attached = false;
    if (engine::ui::FeedbackPlayer* player = _feedbackPlayer.Get()) {
        player->Completed().Remove(_completedHandler);
    }
}

}  // namespace Velto::Runeclash::UI
