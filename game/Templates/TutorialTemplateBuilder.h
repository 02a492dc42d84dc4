#pragma once

#include <string>

namespace engine {
class Transform;
}
namespace engine::ui {
class Button;
}
namespace CoreTutorial {
class ClickStep;
class TutorialManager;
}  // namespace CoreTutorial
namespace Velto {
class TutorialManagersController;
}
namespace Velto::Runeclash::UI {
class CardsPanel;
class UIHandler;
}  // namespace Velto::Runeclash::UI

// Builds tutorial runners as a scene would hold them: an object named `name`, stretched over its parent,
// holding the dimming "Dimming" (black, with the cutout whose hole is "Hole"), the hole "Hole" (a circle,
// 240 x 240) and the hand "Hand" (a pointing glyph whose fingertip is its pivot). The runner has `steps`
// steps, none set yet, each with the hand shown and no start or target; the object is left inactive so the
// caller can fill them in before the runner wakes (SetActive(true)).
class TutorialTemplateBuilder {
public:
    static constexpr const char* kDimmingName = "Dimming";
    static constexpr const char* kHoleName = "Hole";
    static constexpr const char* kHandName = "Hand";
    static constexpr const char* kHandSprite = "Icon/hand-pointer";
    static constexpr const char* kHoleSprite = "Circle";
    static constexpr float kHoleSize = 240.0f;
    static constexpr float kHandSize = 150.0f;

    static CoreTutorial::TutorialManager& BuildRunner(engine::Transform& parent, const std::string& name,
                                                      int steps);

    // The game scene's tutorials, under `parent` (drawn over the screens): the controller "Tutorials" with
    // its seven runners, whose steps are the real controls of the linked shell and card panel, linked to the
    // shell. Runners: "TutorialFirstBattle" (the first card), "TutorialUpgrade" (the first die's tile, the
    // level-up button, the second unit's button, the Battle tab, the battle button), "TutorialSpellBook1"
    // (the purchase button, the bought skill's slot set at run time, the info window's close),
    // "TutorialSpellBook2" (the Battle tab, the battle button), "TutorialSpellBook3" and "TutorialSpellBook4"
    // (a card set at run time) and "TutorialShop" (the free pack, from the shop screen).
    static Velto::TutorialManagersController& BuildTutorials(engine::Transform& parent,
                                                             Velto::Runeclash::UI::UIHandler& shell,
                                                             Velto::Runeclash::UI::CardsPanel& cards);
    // A click step on the button (the one already there, else a new one) with a hole of that picture over
    // the button and a margin; none without a button.
    static CoreTutorial::ClickStep* StepOn(engine::ui::Button* button, const std::string& sprite,
                                           float margin = 30.0f);
};
