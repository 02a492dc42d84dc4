#pragma once

#include "engine/core/Ref.h"
#include "game/Tutorial/TutorialBase.h"

namespace CoreTutorial {
class TutorialManager;
}
namespace Velto::Runeclash::UI {
class Card;
class CardsPanel;
class SettingsButtonWidget;
}  // namespace Velto::Runeclash::UI

namespace Velto {

// The first battle's card pick: the settings button locked, the runner over the first card (shown once the
// card is on the screen), ended by the first click on that card.
class FirstTutorialBattle final : public TutorialBase {
public:
    FirstTutorialBattle(CoreTutorial::TutorialManager* runner, Runeclash::UI::Card* firstCard,
                        Runeclash::UI::CardsPanel* cardsPanel, Runeclash::UI::SettingsButtonWidget* settings);

    void StartTutorial() override;

protected:
    void Release() override;

private:
    void ShowRunner();

    engine::Ref<CoreTutorial::TutorialManager> _runner;
    engine::Ref<Runeclash::UI::Card> _card;
    engine::Ref<Runeclash::UI::CardsPanel> _cardsPanel;
    engine::Ref<Runeclash::UI::SettingsButtonWidget> _settings;
    engine::EventHandlerId _shownHandler = 0;
};

}  // namespace Velto
