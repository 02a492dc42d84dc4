#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/Tutorial/TutorialBase.h"

class RoundDataManager;
namespace CoreTutorial {
class ClickStep;
class TutorialManager;
}  // namespace CoreTutorial
namespace Velto::Runeclash::Data {
class GameBalance;
}
namespace Velto::Runeclash::UI {
class BuyRandomSpellButton;
class Card;
class CardsPanel;
class PanelSwitcher;
class SettingsButtonWidget;
class SpellBookPanel;
class SpellBookSlot;
class StartPanel;
class UIHandler;
}  // namespace Velto::Runeclash::UI

namespace Velto {

// The spell book, with four runners: the first purchase (the save point), the bought skill's slot and its
// info window, the help pages, the Battle tab, then in the round the first card offer (a die-1 card) and
// the first level-up offer (card 1). Starts only when the purchase button can be pressed. A round that ends
// before the last card pick runs the final releases.
class SpellBookTutorial final : public TutorialBase {
public:
    static constexpr int kSpellBookTab = 1;
    static constexpr int kBattleTab = 2;
    static constexpr int kTutorialDieId = 1;
    static constexpr int kLevelUpCard = 1;
    static constexpr int kSlotStep = 1;  // runner 0's step of the bought skill's slot

    // What the card choice reads of one card.
    struct CardState {
        bool active = false;
        bool hasUpgrade = false;
        int dieId = 0;
    };
    // The card the first offer points at: the last active card with an upgrade of die 1, else the first
    // card. `locked` gets the other active cards with an upgrade whose die is not 1 (the chosen one never).
    static int ChooseCard(const std::vector<CardState>& cards, std::vector<int>* locked = nullptr);
    // The card the level-up offer points at: card 1 when active, else the first active card, else -1.
    static int ChooseLevelUpCard(const std::vector<CardState>& cards);

    SpellBookTutorial(std::array<CoreTutorial::TutorialManager*, 4> runners, Runeclash::UI::UIHandler* shell,
                      Runeclash::UI::PanelSwitcher* switcher, Runeclash::UI::SettingsButtonWidget* settings,
                      Runeclash::UI::BuyRandomSpellButton* buyButton, std::vector<Runeclash::UI::Card*> cards,
                      Runeclash::Data::GameBalance* balance, RoundDataManager* roundData,
                      Runeclash::UI::CardsPanel* cardsPanel, GlobalGameEventBus* bus);
    ~SpellBookTutorial() override;

    bool CanStart() const override;
    void StartTutorial() override;

protected:
    void Release() override;

private:
    void OnBought();
    void OnInfoClosed();
    void OnHelpDone();
    void WaitForBattleTab();
    void OnBattleTab();
    void OnRoundStarted();
    void OnFirstOffer();
    void OnChosenClicked();
    void OnLevelUpOffer();
    void WatchRoundEnd(bool on);
    void OnRoundEnded(GameEvent e, const std::any& payload);
    std::vector<CardState> Cards() const;
    Runeclash::UI::SpellBookSlot* BoughtSlot() const;
    void SetMonetization(bool on);
    void SetSettings(bool clickable);
    CoreTutorial::ClickStep* StepOf(Runeclash::UI::SpellBookSlot& slot);
    void ShowCardRunner(int runner, int card);

    std::array<engine::Ref<CoreTutorial::TutorialManager>, 4> _runners;
    engine::Ref<Runeclash::UI::SpellBookPanel> _book;
    engine::Ref<Runeclash::UI::StartPanel> _lobby;
    engine::Ref<Runeclash::UI::PanelSwitcher> _switcher;
    engine::Ref<Runeclash::UI::SettingsButtonWidget> _settings;
    engine::Ref<Runeclash::UI::BuyRandomSpellButton> _buyButton;
    std::vector<engine::Ref<Runeclash::UI::Card>> _cards;
    Runeclash::Data::GameBalance* _balance = nullptr;
    RoundDataManager* _roundData = nullptr;
    engine::Ref<Runeclash::UI::CardsPanel> _cardsPanel;
    GlobalGameEventBus* _bus = nullptr;
    // Each skill's level when the tutorial started, by id: the bought skill is the one that changed.
    std::map<std::string, int> _levels;
    bool _watchingRoundEnd = false;
    engine::EventHandlerId _upgradeHandler = 0;
};

}  // namespace Velto
