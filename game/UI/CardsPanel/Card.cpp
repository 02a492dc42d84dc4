/*
 * Fills one upgrade card and keeps its widgets in step with the offer it holds. Init comes first
 * and takes effect once: it stores the shared services, prepares the bodies and finds the fades
 * that Show and Hide later adjust. Show then picks one body by the upgrade's type, decides whether
 * a die preview is needed, and hands the upgrade and the die's config to both. Clicks leave
 * through ButtonClicked with the card itself, so a listener can tell which card was picked.
 */
#include "game/UI/CardsPanel/Card.h"

#include <utility>

#include "game/Configs/Cube/DiceConfig.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Configs/Upgrades/SkillUpgradeCardConfig.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"
#include "game/Skills/ISkill.h"

namespace Velto::Runeclash::UI {

void Card::Init(Velto::DiceConfigsController* diceConfigsController, Data::PlayerSave* playerSave,
                ResultOwnerSystem::ResultOwnersContainer* board) {
    // Later calls change nothing, even with other arguments. Without this guard a second listener
    // would make one click report twice.
    if (_initialized) {
        return;
    }
    _initialized = true;
    _diceConfigsController = diceConfigsController;
    _board = board;
    _animator.emplace(transform(), _uIParticle.Get(), _effectClip);
    _rareElementsViewer = GetComponentInChildren<CardRareElmentsViewer>(true);
    for (const auto& body : _cardStatsViewers) {
        if (CardStatsViewer* viewer = body.Get()) {
            viewer->Init(playerSave, board);
        }
    }
    if (engine::ui::FeedbackPlayer* player = _feedbackPlayerScale.Get()) {
        _scaleFades = player->FeedbacksOf<engine::ui::CanvasGroupFeedback>();
    }
    if (engine::ui::Button* button = _button.Get()) {
        _clickHandler = button->onClick().AddListener([this] { ButtonClicked.Invoke(*this); });
    }
}

void Card::OnDestroy() {
    // The listener captures this card, so it must go before the card does; an id of 0 means none
    // was added.
    if (engine::ui::Button* button = _button.Get(); button != nullptr && _clickHandler != 0) {
        button->onClick().RemoveListener(_clickHandler);
    }
    _clickHandler = 0;
    if (_animator) {
        _animator->Kill();
    }
}

void Card::FadeFromTo(float from, float to) {
    // This only sets the ends for the next play. Before Init the list is empty and nothing
    // happens.
    for (engine::ui::CanvasGroupFeedback* fade : _scaleFades) {
        fade->RemapZero = from;
        fade->RemapOne = to;
    }
}

void Card::Show(std::shared_ptr<Velto::DiceUpgradeConfigBase> upgrade, const glm::vec3& scale,
                bool isAnimateShow) {
    _currentUpgrade = std::move(upgrade);
    // The upgrade must not be null. The member shares ownership of it, which keeps this reference
    // valid while the card is filled.
    const Velto::DiceUpgradeConfigBase& card = *_currentUpgrade;
    _currentDiceConfig = _diceConfigsController != nullptr
                             ? _diceConfigsController->GetCurrentDiceConfigById(card.DiceId)
                             : nullptr;
    // All bodies go off first, because a card can be shown again and its last offer may have used
    // another one.
    for (const auto& body : _cardStatsViewers) {
        if (CardStatsViewer* viewer = body.Get()) {
            viewer->gameObject().SetActive(false);
        }
    }
    const bool isSkill = card.UpgradeType == Velto::UpgradeType::Skill;
    const auto* skillCard = dynamic_cast<const Velto::SkillUpgradeCardConfig*>(&card);
    // A skill card with no picked skill counts as General, which gives it no die preview below.
    const Velto_Runeclash::Skills::SkillCategoryType category =
        skillCard != nullptr && skillCard->PickedSkill != nullptr
            ? skillCard->PickedSkill->SkillConfig().SpellCategoryType()
            : Velto_Runeclash::Skills::SkillCategoryType::General;
    // Skills take the background of their category, other cards that of their die. When the needed
    // config is missing, the old sprite stays.
    if (engine::ui::Image* back = _back.Get()) {
        if (isSkill && _slotConfig != nullptr) {
            back->SetSprite(_slotConfig->GetSprites(category).BattleCardBg);
        } else if (!isSkill && _currentDiceConfig != nullptr && _currentDiceConfig->DiceIconsConfig) {
            back->SetSprite(_currentDiceConfig->DiceIconsConfig->BackgroundCard);
        }
    }
    if (engine::ui::Text* title = _tittle.Get()) {
        title->SetText(card.Tittle());
    }
    SetInteractable(true);
    if (isAnimateShow) {
        FadeFromTo(0.0f, 1.0f);
        if (engine::ui::FeedbackPlayer* player = _feedbackPlayerScale.Get()) {
            player->Play();
        }
    }
    _scale = scale;
    transform().SetLocalScale(scale);

    CardStatsViewer* body = nullptr;
    // The first viewer of the matching type wins. With none, the card goes on without a body.
    for (const auto& candidate : _cardStatsViewers) {
        if (CardStatsViewer* viewer = candidate.Get();
            viewer != nullptr && viewer->Type() == card.UpgradeType) {
            body = viewer;
            break;
        }
    }
    if (body != nullptr) {
        body->gameObject().SetActive(true);
    }
    // A side card shows the board die with the offered faces, a skill of a die colour that die.
    const bool preview = card.UpgradeType == Velto::UpgradeType::Sides ||
                         (isSkill && category != Velto_Runeclash::Skills::SkillCategoryType::General);
    if (RawCubeImage* raw = _rawImage.Get()) {
        // The image is switched off when there is nothing to preview, so that a die from an
        // earlier offer does not stay visible.
        raw->gameObject().SetActive(preview && _board != nullptr && _currentDiceConfig != nullptr);
        if (preview && _board != nullptr && _currentDiceConfig != nullptr) {
            _board->ShowRawCube(*_currentDiceConfig, *raw, _renderTexture, &card);
        }
    }
    if (body != nullptr) {
        // The die config is null when the card has no controller, so a body must accept a null
        // one.
        body->Show(card, _currentDiceConfig.get());
    }
}

CardStatsViewer* Card::ActiveBody() const {
    for (const auto& candidate : _cardStatsViewers) {
        if (CardStatsViewer* viewer = candidate.Get();
            viewer != nullptr && viewer->gameObject().activeSelf()) {
            return viewer;
        }
    }
    return nullptr;
}

void Card::SetInteractable(bool value) {
    if (engine::ui::Button* button = _button.Get()) {
        button->SetInteractable(value);
    }
}

void Card::Hide() {
    // With the bodies off, ActiveBody returns null until a later Show switches one on.
    for (const auto& body : _cardStatsViewers) {
        if (CardStatsViewer* viewer = body.Get()) {
            viewer->gameObject().SetActive(false);
        }
    }
    if (RawCubeImage* raw = _rawImage.Get()) {
        raw->gameObject().SetActive(false);
    }
    FadeFromTo(0.0f, 1.0f);
    if (engine::ui::FeedbackPlayer* player = _feedbackPlayerScale.Get()) {
        player->Play();
    }
}

bool Card::IsFeedbackPlaying() const {
    const engine::ui::FeedbackPlayer* scale = _feedbackPlayerScale.Get();
    const engine::ui::FeedbackPlayer* group = _feedbackPlayerCanvasGroup.Get();
    // Either player still running counts as playing; a missing one counts as finished.
    return (scale != nullptr && scale->IsPlaying()) || (group != nullptr && group->IsPlaying());
}

void Card::HideCardEffects() {
    if (CardRareElmentsViewer* viewer = _rareElementsViewer.Get()) {
        viewer->HideEffects();
    }
}

void Card::PlayPickAnimation(std::function<void()> callback, float delay) {
    // A card picked before Init gets its animator here; otherwise the one made by Init is reused.
    if (!_animator) {
        _animator.emplace(transform(), _uIParticle.Get(), _effectClip);
    }
    _animator->PlayPickAnimation(std::move(callback), delay);
}

}  // namespace Velto::Runeclash::UI
