/*
 * Guides the player to click the first card while the settings button is locked. StartTutorial
 * waits for the click and shows the runner at once or, if the card is still hidden, at the panel's
 * next CardsShowed. Release drops that subscription and unlocks the settings. The widgets are held
 * as Refs and looked up at each use, so a missing one skips only its own part.
 */
#include "game/Tutorial/FirstTutorialBattle.h"

#include "engine/core/GameObject.h"
#include "game/CoreTutorial/TutorialManager.h"
#include "game/UI/CardsPanel/Card.h"
#include "game/UI/CardsPanel/CardsPanel.h"
#include "game/UI/Element/SettingsButtonWidget.h"
#include "game/UI/UIHandler.h"

namespace Velto {

FirstTutorialBattle::FirstTutorialBattle(CoreTutorial::TutorialManager* runner,
                                         Runeclash::UI::Card* firstCard,
                                         Runeclash::UI::CardsPanel* cardsPanel,
                                         Runeclash::UI::SettingsButtonWidget* settings)
    : _runner(runner), _card(firstCard), _cardsPanel(cardsPanel), _settings(settings) {
    SetRunners({runner});
}

void FirstTutorialBattle::StartTutorial() {
    SetRunning();
    Runeclash::UI::Card* card = _card.Get();
    if (card != nullptr) {
        WaitFor<Runeclash::UI::Card&>(*card, card->ButtonClicked, [this](Runeclash::UI::Card&) {
            // The tutorial is finished first, then its end is reported.
            Finish();
            EndTutorial();
        });
    }
    if (auto* settings = _settings.Get()) {
        settings->ChangeButtonActiveState(false);
    }
    // The runner's step is the card's click: it shows once the card does (a hidden card's step would end
    // at once).
    if (card != nullptr && card->gameObject().activeInHierarchy()) {
        ShowRunner();
    } else if (auto* panel = _cardsPanel.Get()) {
        _shownHandler = panel->CardsShowed.Add([this] { ShowRunner(); });
    }
}

void FirstTutorialBattle::ShowRunner() {
    // The handler is for one showing only. Zero means no subscription, which is also the case when
    // StartTutorial calls this directly.
    if (auto* panel = _cardsPanel.Get(); panel != nullptr && _shownHandler != 0) {
        panel->CardsShowed.Remove(_shownHandler);
        _shownHandler = 0;
    }
    // CardsShowed may come when the tutorial is no longer running; the runner then stays hidden.
    if (auto* runner = _runner.Get(); runner != nullptr && IsRunning()) {
        runner->Show();
    }
}

void FirstTutorialBattle::Release() {
    if (auto* panel = _cardsPanel.Get(); panel != nullptr && _shownHandler != 0) {
        // The callback captures this object, so it must not stay in the panel's event.
        panel->CardsShowed.Remove(_shownHandler);
    }
    _shownHandler = 0;
    if (auto* settings = _settings.Get()) {
        settings->ChangeButtonActiveState(true);
    }
}

}  // namespace Velto
