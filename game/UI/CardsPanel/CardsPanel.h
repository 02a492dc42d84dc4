#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroupFeedback.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/Configs/Upgrades/BattleUpgradesConfig.h"
#include "game/Configs/Upgrades/TypeTriggerUpgrade.h"
#include "game/Skills/SkillBookSlotConfig.h"
#include "game/UI/BasePanel.h"
#include "game/UI/CardsPanel/Card.h"
#include "game/UI/Element/RewardButtons/RewardAttemptsButton.h"
#include "game/Utils/GameEvent.h"

namespace engine::services {
class IAnalyticsService;
}
namespace Velto {
class DiceConfigsController;
class ISController;
}  // namespace Velto
namespace Velto::Runeclash {
class UpgradeSolver;
}
namespace Velto::Runeclash::Data {
class GameBalance;
class PlayerSave;
class SoundsConfig;
}  // namespace Velto::Runeclash::Data
namespace ResultOwnerSystem {
class ResultOwnersContainer;
}

namespace Velto::Runeclash::UI {

// The card panel: shows an upgrade offer as a row of cards during a paused round, takes one pick (a card,
// or every card through the take-all button), plays the pick animation and sends RoundUpgradePicked with the
// picked cards; the board's upgrade handler applies them and answers RoundUpgradeReceived.
//
// One pick per offer: the first card press or take-all closes the offer before anything waits, so later
// presses do nothing. An offer with no cards (or one that failed to build; the error is reported) has nothing
// to press: RoundUpgradePicked goes out at once with an empty list. When nothing answers a pick with
// RoundUpgradeReceived during its dispatch (a scene without the board's upgrade handler), the panel sends
// RoundUpgradeReceived itself, so the round never stays paused. Set-up refuses a panel with fewer than
// kMinSlots card slots, or without a scale and a spacing for every offer size up to the slot count.
//
// Collaborators are all optional (a screen test gives what it needs): without a solver every offer is
// empty, without the profile the era is 0, without an analytics service no design event is sent.
class CardsPanel final : public BasePanel {
public:
    static constexpr int kDelayEmptyUpgrades = 200;  // milliseconds of real time in the hide step
    static constexpr int kMinSlots = 3;              // the special offer always holds three cards

    // Authored.
    std::vector<engine::Ref<Card>> _cards;
    engine::Ref<engine::ui::FeedbackPlayer> _feedbackPlayer;
    std::vector<glm::vec3> _scales;  // card scale for an offer of n cards at n - 1
    std::vector<float> _spacings;    // horizontal spacing of the row for n cards at n - 1
    engine::Ref<engine::ui::GridLayoutGroup> _gridLayoutGroup;
    engine::Ref<engine::ui::ContentSizeFitter> _contentSizeFitter;
    engine::Ref<engine::ui::Text> _tittle;
    std::string _firstTittle;
    std::string _defaultTittle;
    engine::Ref<RewardAttemptsButton> _takeAllRewardButton;
    float _delayShowAnimations = 0.5f;
    Velto_Runeclash::Skills::SkillBookSlotConfig _slotConfig;  // the cards point at it

    using InjectBase = BasePanel;
    void InjectFrom(engine::di::Container& container) override;
    UIPanels PanelType() const override { return UIPanels::Cards; }

    void Awake() override;
    void OnDestroy() override;

    // Builds and lays out an offer of that kind, one card per slot at most.
    void ShowCards(Velto::TypeTriggerUpgrade type, bool isAnimateShow);
    void HideRewardButtons();
    int CountCards() const { return static_cast<int>(_cards.size()); }

    engine::Event<> CardsShowed;

    // Throws std::invalid_argument naming what is missing (see the class comment).
    void CheckLayout() const;

    bool OfferOpen() const { return _offerOpen; }
    bool IsFirstUpgradeReached() const { return _isFirstUpgradeReached; }
    const BattleUpgradesConfig::CardList& PayloadPicked() const { return _payloadPicked; }
    // The cards of the offer shown now (or last shown), in slot order.
    const std::vector<engine::Ref<Card>>& OfferCards() const { return _offerCards; }
    void SetUpgradeSolver(UpgradeSolver* solver) { _upgradeSolver = solver; }
    void SetISController(Velto::ISController* controller) { _isController = controller; }

protected:
    engine::async::Task<> OnShow() override;
    engine::async::Task<> OnHide() override;

private:
    bool UseMonetization() const;
    void FadeAll(float from, float to);
    void SendDesignEvents(const BattleUpgradesConfig::CardList& offer) const;
    void OnCardClicked(Card& card);
    engine::async::Task<> PickCard(engine::Ref<Card> card);
    void OnTakeAllClicked();
    void AnimateCards(const std::vector<Card*>& cards, float stagger);
    void SendPicked();
    void OnRoundUpgradeWait(Velto::GameEvent e, const std::any& payload);
    void OnRoundRequestRestart(Velto::GameEvent e, const std::any& payload);
    void OnRoundUpgradeReceived(Velto::GameEvent e, const std::any& payload);

    // Services of the project and the scene; they outlive the scene's screens.
    UpgradeSolver* _upgradeSolver = nullptr;
    Data::GameBalance* _balance = nullptr;
    Data::SoundsConfig* _soundsConfig = nullptr;
    ResultOwnerSystem::ResultOwnersContainer* _board = nullptr;
    Velto::DiceConfigsController* _diceConfigsController = nullptr;
    Data::PlayerSave* _playerSave = nullptr;
    engine::services::IAnalyticsService* _analytics = nullptr;
    Velto::ISController* _isController = nullptr;

    bool _isFirstUpgradeReached = false;
    bool _offerOpen = false;
    bool _started = false;
    int _receivedCount = 0;  // RoundUpgradeReceived heard so far
    BattleUpgradesConfig::CardList _payloadPicked;
    std::vector<engine::Ref<Card>> _offerCards;
    std::vector<engine::ui::CanvasGroupFeedback*> _feedbackCanvasGroups;
    std::vector<engine::EventHandlerId> _cardHandlers;
    engine::EventHandlerId _takeAllHandler = 0;
    engine::async::CancellationTokenSource _tokenSource;
};

}  // namespace Velto::Runeclash::UI
