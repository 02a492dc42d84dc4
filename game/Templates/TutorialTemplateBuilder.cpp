/*
 * Builds the tutorial overlays and points their steps at buttons of screens that already exist.
 * BuildRunner makes one inactive runner with its dimming, hole and hand, and with empty step lists
 * of a given length. BuildTutorials makes the runners, fills their steps through SetStep and
 * StepOn, and activates them once all are wired. Buttons that can't be found travel through as
 * null and leave their step empty, so a partly built shell still gets a controller.
 */
#include "game/Templates/TutorialTemplateBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "game/CoreTutorial/ClickStep.h"
#include "game/CoreTutorial/MaskItem.h"
#include "game/CoreTutorial/TutorialManager.h"
#include "game/Tutorial/TutorialManagersController.h"
#include "game/UI/CardsPanel/Card.h"
#include "game/UI/CardsPanel/CardsPanel.h"
#include "game/UI/Shop/ShopPanel.h"
#include "game/UI/SpellBook/BuyRandomSpellButton.h"
#include "game/UI/SpellBook/SpellBookPanel.h"
#include "game/UI/SpellBook/SpellBookSpellInfo.h"
#include "game/UI/StartPanel/StartPanel.h"
#include "game/UI/Switcher/PanelSwitcher.h"
#include "game/UI/Switcher/SwitcherPanelButton.h"
#include "game/UI/UIHandler.h"
#include "game/UI/UIPanels.h"
#include "game/UI/Upgrade/CubeStatsPanel.h"
#include "game/UI/Upgrade/CubeView.h"
#include "game/UI/Upgrade/UpgradeMainPanel.h"
#include "game/UI/Upgrade/UpgradePanel.h"
#include "game/UI/Upgrade/WeaponButton.h"

// Returns a runner whose root is still inactive, so the caller can fill the steps before switching
// it on. The dimming, the hole and the hand are created in that order, which puts the hand on top.
CoreTutorial::TutorialManager& TutorialTemplateBuilder::BuildRunner(engine::Transform& parent,
                                                                    const std::string& name, int steps) {
    using namespace engine::ui;
    RectTransform& root = UiFactory::CreateStretched(parent, name);
    engine::GameObject& object = root.gameObject();
    object.SetActive(false);

    // Starts fully transparent, and the zero size is replaced by the stretch to the whole parent.
    Image& dimming =
        UiFactory::CreateImage(root.transform(), kDimmingName, "", {0.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f});
    dimming.rectTransform().Stretch();
    dimming.SetRaycastTarget(false);
    CutoutMask& cutout = dimming.gameObject().AddComponent<CutoutMask>();

    RectTransform& hole = UiFactory::CreateRect(root.transform(), kHoleName, {kHoleSize, kHoleSize});
    auto& mask = hole.gameObject().AddComponent<CoreTutorial::MaskItem>();
    // The link goes both ways: the mask item knows the cutout, and the cutout takes its opening
    // from the rectangle the mask item sits on.
    mask._cutout = &cutout;
    cutout.SetHole(&hole);
    cutout.SetSprite(kHoleSprite);

    Image& hand = UiFactory::CreateImage(root.transform(), kHandName, kHandSprite, {1.0f, 1.0f, 1.0f, 0.0f},
                                         {kHandSize, kHandSize});
    // The glyph's fingertip, near the top and a little left of centre.
    hand.rectTransform().SetPivot({0.4f, 0.97f});
    // The hand lies over the button it points at, so it must not catch the tap meant for that
    // button.
    hand.SetRaycastTarget(false);
    hand.gameObject().SetActive(false);

    auto& runner = object.AddComponent<CoreTutorial::TutorialManager>();
    runner._mask = &mask;
    runner._softMask = &cutout;
    runner._imagePanel = &dimming;
    runner._pointer = &hand;
    // Negative counts become 0 before the cast; cast directly, -1 would turn into a huge unsigned
    // size.
    const auto count = static_cast<std::size_t>(steps > 0 ? steps : 0);
    // The five lists are parallel, with one entry per step, and have to keep the same length.
    // Steps and positions start out null, rotations at zero and the pointer switched on.
    runner._tutorialStep.resize(count);
    runner._startPositions.resize(count);
    runner._targetPositions.resize(count);
    runner._targetRotations.assign(count, glm::vec3(0.0f));
    runner._isPointerActivated.assign(count, true);
    return runner;
}

namespace {

using CoreTutorial::ClickStep;
using CoreTutorial::TutorialManager;
using engine::ui::Button;
using engine::ui::UiSprites;

// Step i of the runner: the click step on the button, the hand pressing on the button itself.
void SetStep(TutorialManager& runner, int index, Button* button, const std::string& sprite) {
    // The index must be below the step count given to BuildRunner, as the lists don't grow here.
    ClickStep* step = TutorialTemplateBuilder::StepOn(button, sprite);
    const auto i = static_cast<std::size_t>(index);
    runner._tutorialStep[i] = step;
    // Start and target are the same transform, so the hand has no distance to travel. A null
    // button clears both.
    runner._startPositions[i] = button != nullptr ? &button->transform() : nullptr;
    runner._targetPositions[i] = button != nullptr ? &button->transform() : nullptr;
}

// Returns null for a missing switcher, tab or button, which SetStep accepts. The index itself
// isn't checked and must be a valid tab number.
Button* TabButton(Velto::Runeclash::UI::PanelSwitcher* switcher, int index) {
    if (switcher == nullptr) {
        return nullptr;
    }
    auto* tab = switcher->_panelButtons[static_cast<std::size_t>(index)].Get();
    return tab != nullptr ? tab->_button.Get() : nullptr;
}

}  // namespace

// Gives the button a click step, or updates the one it has. One button therefore has one step even
// when several runners use it: the battle button is in both the upgrade and the second spell book
// tutorial, and the settings of the latest call apply to both.
ClickStep* TutorialTemplateBuilder::StepOn(Button* button, const std::string& sprite, float margin) {
    if (button == nullptr) {
        return nullptr;
    }
    auto* step = button->GetComponent<ClickStep>();
    if (step == nullptr) {
        step = &button->gameObject().AddComponent<ClickStep>();
    }
    step->_button = button;
    step->_spriteMask = sprite;
    step->_fitMargin = margin;
    // Called after the three fields are set, and again when a step is reused, so that it works
    // with the new values.
    step->Configure();
    return step;
}

// Needs the shell's screens and the cards to be built already, because it takes pointers to their
// buttons now and doesn't look again later.
Velto::TutorialManagersController& TutorialTemplateBuilder::BuildTutorials(
    engine::Transform& parent, Velto::Runeclash::UI::UIHandler& shell,
    Velto::Runeclash::UI::CardsPanel& cards) {
    using namespace Velto::Runeclash::UI;
    engine::GameObject& object = engine::ui::UiFactory::CreateStretched(parent, "Tutorials").gameObject();
    auto& controller = object.AddComponent<Velto::TutorialManagersController>();
    PanelSwitcher* switcher = shell._panelSwitcher.Get();
    // The cast gives null both for a missing panel and for one of another type, and the battle
    // steps then stay empty.
    auto* lobby = dynamic_cast<StartPanel*>(shell.GetPanelByType(UIPanels::Start));
    Button* battleButton = lobby != nullptr ? lobby->_battleButton.Get() : nullptr;
    UpgradePanel* upgrade = shell._upgradePanel.Get();
    CubeStatsPanel* diePage = upgrade != nullptr ? upgrade->_cubeStatsPanel.Get() : nullptr;
    SpellBookPanel* book = shell._spellBookPanel.Get();

    controller._settingsButtonWidget = shell._settingsButtonWidget;
    controller._panelSwitcher = switcher;
    controller._cardsPanel = &cards;
    // Takes the card list as it is at this moment.
    controller._cards = cards._cards;
    controller._buyRandomSpellButton = book != nullptr ? book->_buyButton.Get() : nullptr;
    if (diePage != nullptr) {
        // Stops at the shorter of the two lists; entries beyond it keep their initial value.
        for (std::size_t i = 0; i < controller._weaponButtons.size() && i < diePage->_weaponButtons.size();
             ++i) {
            controller._weaponButtons[i] = diePage->_weaponButtons[i];
        }
    }

    // The first battle: the first card.
    TutorialManager& first = BuildRunner(object.transform(), "TutorialFirstBattle", 1);
    if (!cards._cards.empty()) {
        if (Card* card = cards._cards[0].Get()) {
            // The card brings its own step and two separate hand positions, so SetStep, which
            // would put both on the button, isn't used.
            first._tutorialStep[0] = card->ClickStep;
            first._startPositions[0] = card->StartTutorialTransform;
            first._targetPositions[0] = card->TargetTutorialTransform;
        }
    }
    controller._tutorialManagerForFistBattle = &first;

    // The upgrade screen.
    TutorialManager& up = BuildRunner(object.transform(), "TutorialUpgrade", 5);
    UpgradeMainPanel* list = upgrade != nullptr ? upgrade->_upgradeMainPanel.Get() : nullptr;
    // Takes the first unlocked tile, if the list has one.
    CubeView* tile = list != nullptr && !list->_unlockCubes.empty() ? list->_unlockCubes[0].Get() : nullptr;
    SetStep(up, 0, tile != nullptr ? tile->_back.Get() : nullptr, UiSprites::kRoundedPanel);
    SetStep(up, 1, diePage != nullptr ? diePage->_upgradeButton.Get() : nullptr, UiSprites::kRoundedPanel);
    // Index 1 is the second weapon button. It was copied from the die page above, so this must
    // come after that loop.
    WeaponButton* weapon = controller._weaponButtons[1].Get();
    SetStep(up, 2, weapon != nullptr ? weapon->_button.Get() : nullptr, UiSprites::kRoundedPanel);
    SetStep(up, 3, TabButton(switcher, 2), UiSprites::kCircle);
    SetStep(up, 4, battleButton, UiSprites::kRoundedPanel);
    controller._tutorialManagerForUpgradePanel = &up;

    // The spell book: the purchase, its slot and info window; the way to the battle; two card picks.
    TutorialManager& book1 = BuildRunner(object.transform(), "TutorialSpellBook1", 3);
    // Read back from the controller, which already holds null if there is no book.
    BuyRandomSpellButton* buy = controller._buyRandomSpellButton.Get();
    SetStep(book1, 0, buy != nullptr ? buy->_button.Get() : nullptr, UiSprites::kRoundedPanel);
    SpellBookSpellInfo* info = book != nullptr ? book->_infoPanel.Get() : nullptr;
    // Index 1 is skipped and stays null, as do the single steps of the third and fourth runners
    // below.
    SetStep(book1, 2, info != nullptr ? info->_closeButton.Get() : nullptr, UiSprites::kCircle);
    TutorialManager& book2 = BuildRunner(object.transform(), "TutorialSpellBook2", 2);
    SetStep(book2, 0, TabButton(switcher, 2), UiSprites::kCircle);
    SetStep(book2, 1, battleButton, UiSprites::kRoundedPanel);
    TutorialManager& book3 = BuildRunner(object.transform(), "TutorialSpellBook3", 1);
    TutorialManager& book4 = BuildRunner(object.transform(), "TutorialSpellBook4", 1);
    // The order is the order of the spell book tutorials, so the position in this list identifies
    // each one.
    controller._tutorialManagersForSpellBook = {&book1, &book2, &book3, &book4};

    // The shop: its one step, the free pack, comes from the shop screen.
    controller._tutorialManagerForShopPanel = &BuildRunner(object.transform(), "TutorialShop", 1);
    // Passed on after the shop runner is stored in the controller. A shop panel of another type
    // arrives as null.
    controller.SetShopScreen(dynamic_cast<Velto::IAPShop::ShopPanel*>(shell._shopPanel.Get()));

    // BuildRunner left these inactive; they are switched on together once the controller and their
    // known steps are in place.
    for (TutorialManager* runner :
         {&first, &up, &book1, &book2, &book3, &book4, controller._tutorialManagerForShopPanel.Get()}) {
        runner->gameObject().SetActive(true);
    }
    // The shell gets the controller last, when it is completely wired.
    shell._tutorialManagersController = &controller;
    return controller;
}
