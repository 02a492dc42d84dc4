#pragma once

#include <any>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"
#include "game/Tutorial/ITutorial.h"
#include "game/Tutorial/TutorialType.h"
#include "game/Utils/GameEvent.h"

class RoundDataManager;
namespace CoreTutorial {
class TutorialManager;
}
namespace Velto::Runeclash::Data {
class GameBalance;
class PlayerSave;
}  // namespace Velto::Runeclash::Data
namespace Velto::Runeclash::UI {
class BuyRandomSpellButton;
class Card;
class CardsPanel;
class PanelSwitcher;
class SettingsButtonWidget;
class UIHandler;
class WeaponButton;
}  // namespace Velto::Runeclash::UI
namespace Velto::Velto_Runeclash::Skills {
class ResourceController;
}

namespace Velto {

class GlobalGameEventBus;
class IShopTutorialScreen;

// Picks at most one level-triggered tutorial whenever the lobby is about to be used (at the shell's Init
// and at every RoundRequestRestart), from the saved level and the last tutorial completed, and saves a
// tutorial's number when it reports its end. The balance's DebugTutorialDisable turns every check off.
class TutorialManagersController final : public engine::Component, public engine::di::IInjectable {
public:
    static constexpr int kTutorialCount = 4;

    // Authored.
    engine::Ref<CoreTutorial::TutorialManager> _tutorialManagerForFistBattle;
    engine::Ref<CoreTutorial::TutorialManager> _tutorialManagerForUpgradePanel;
    std::array<engine::Ref<CoreTutorial::TutorialManager>, 4> _tutorialManagersForSpellBook;
    engine::Ref<CoreTutorial::TutorialManager> _tutorialManagerForShopPanel;
    engine::Ref<Runeclash::UI::SettingsButtonWidget> _settingsButtonWidget;
    engine::Ref<Runeclash::UI::PanelSwitcher> _panelSwitcher;
    engine::Ref<Runeclash::UI::BuyRandomSpellButton> _buyRandomSpellButton;
    engine::Ref<Runeclash::UI::CardsPanel> _cardsPanel;
    std::vector<engine::Ref<Runeclash::UI::Card>> _cards;
    std::array<engine::Ref<Runeclash::UI::WeaponButton>, 2> _weaponButtons;

    void InjectFrom(engine::di::Container& container) override;
    void Cunstruct(GlobalGameEventBus* eventBus, Runeclash::Data::PlayerSave* playerSave,
                   Runeclash::Data::GameBalance* balance, RoundDataManager* dataManager,
                   Runeclash::UI::UIHandler* uIHandler,
                   Velto_Runeclash::Skills::ResourceController* resourceController);
    // The shop screen's tutorial hooks; until a shop screen hands them over, the shop tutorial never starts.
    void SetShopScreen(IShopTutorialScreen* shop) { _shopScreen = shop; }

    // From the shell's Init (the shell given when it was not injected): builds the four tutorials, listens
    // for restarts and checks. Throws std::logic_error when called twice.
    void Init(Runeclash::UI::UIHandler* shell = nullptr);
    // The same with the tutorials given (in TutorialType order; tests).
    void Init(std::vector<std::unique_ptr<ITutorial>> tutorials);

    // The check's choice: level number n = savedLevel + 1; none when currentStep >= n; the first battle on
    // the first level; else the tutorial whose opening level is n (upgrade, spell book, shop in that order).
    static std::optional<TutorialType> Choose(int savedLevel, int currentStep,
                                              const Runeclash::Data::GameBalance& balance);
    // Runs the check now (Init and every restart request do).
    void Check();

    int CurrentStep() const { return _currentStep; }
    ITutorial* Tutorial(TutorialType type) const;

    void OnDestroy() override;

private:
    void BuildTutorials();
    void Subscribe();
    void OnRoundRequestRestart(GameEvent e, const std::any& payload);
    void OnTutorialEnded(int number);

    GlobalGameEventBus* _eventBus = nullptr;
    Runeclash::Data::PlayerSave* _playerSave = nullptr;
    Runeclash::Data::GameBalance* _balance = nullptr;
    RoundDataManager* _dataManager = nullptr;
    engine::Ref<Runeclash::UI::UIHandler> _uIHandler;
    Velto_Runeclash::Skills::ResourceController* _resourceController = nullptr;
    IShopTutorialScreen* _shopScreen = nullptr;

    std::vector<std::unique_ptr<ITutorial>> _tutorials;
    std::vector<bool> _endedSubscribed;
    int _currentStep = 0;
    bool _initialized = false;
    bool _subscribed = false;
};

}  // namespace Velto
