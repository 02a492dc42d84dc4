/*
 * Keeps a purchase button's price and pressable state in step with the currency, and turns clicks
 * into purchases. Construct stores the services and refreshes the display; Sub then listens to the
 * button and to the currency, and both signals lead back to UpdateInfo. Construct and OnEnable may
 * come in either order, because Sub does nothing without services or when already subscribed, so
 * the later of the two completes the subscription.
 */
#include "game/UI/SpellBook/BuyRandomSpellButton.h"

#include <memory>

#include "engine/di/ArgumentNullException.h"
#include "engine/di/Container.h"
#include "game/Core/Extension/StringExtension.h"
#include "game/Skills/Currency/ICurrency.h"
#include "game/Skills/SkillBuyCounter.h"
#include "game/Skills/SkillBuyer.h"
#include "game/Skills/SkillCostGetter.h"
#include "game/Skills/SkillManager.h"
#include "game/Skills/SkillRandomizer.h"
#include "game/UI/SpellBook/OpenSkillPanel.h"

namespace Velto::Runeclash::UI {

void BuyRandomSpellButton::InjectFrom(engine::di::Container& container) {
    container.Inject(*this);
}

// Checks the six arguments before storing any, so a throw leaves the fields as they were. As they
// are set together, a non-null _spellBuyer stands for the whole set in the checks of the other
// methods.
void BuyRandomSpellButton::Construct(Velto_Runeclash::Skills::SkillBuyer* spellBuyer,
                                     Velto_Runeclash::Skills::SkillManager* spellManager,
                                     Velto_Runeclash::Skills::ICurrency* currency,
                                     Velto_Runeclash::Skills::SkillBuyCounter* skillBuyCounter,
                                     Velto_Runeclash::Skills::SkillCostGetter* skillCostGetter,
                                     Velto_Runeclash::Skills::SkillRandomizer* spellRandomizer) {
    if (spellBuyer == nullptr) {
        throw engine::di::ArgumentNullException("spellBuyer");
    }
    if (spellManager == nullptr) {
        throw engine::di::ArgumentNullException("spellManager");
    }
    if (currency == nullptr) {
        throw engine::di::ArgumentNullException("currency");
    }
    if (skillBuyCounter == nullptr) {
        throw engine::di::ArgumentNullException("skillBuyCounter");
    }
    if (skillCostGetter == nullptr) {
        throw engine::di::ArgumentNullException("skillCostGetter");
    }
    if (spellRandomizer == nullptr) {
        throw engine::di::ArgumentNullException("spellRandomizer");
    }
    _spellBuyer = spellBuyer;
    _spellManager = spellManager;
    _currency = currency;
    _skillBuyCounter = skillBuyCounter;
    _skillCostGetter = skillCostGetter;
    _spellRandomizer = spellRandomizer;
    UpdateInfo();
    // An OnEnable that ran before the services arrived has skipped Sub, so an enabled component
    // catches up here.
    if (isActiveAndEnabled()) {
        Sub();
    }
}

void BuyRandomSpellButton::UpdateInfo() {
    if (_spellBuyer == nullptr) {
        return;
    }
    if (engine::ui::Text* cost = _costText.Get()) {
        // The cost is looked up for the counter's present value, so the label has to be refreshed
        // after a purchase.
        cost->SetText(StringExtension::FormatNumber(_skillCostGetter->GetCost(_skillBuyCounter->GetCount())));
    }
    CheckInteractable();
}

void BuyRandomSpellButton::CheckInteractable() {
    if (_spellBuyer == nullptr) {
        return;
    }
    const bool can = CanBuyNow();
    // The group holds the result as well as showing it: IsPressable reads this flag back instead
    // of working it out again. Without a group the button therefore never counts as pressable.
    if (engine::ui::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(can ? 1.0f : kDisabledAlpha);
        group->SetInteractable(can);
        group->SetBlocksRaycasts(can);
    }
}

bool BuyRandomSpellButton::CanBuyNow() {
    // Pressable only while a purchase can bring a skill: the draw's list, not merely a skill below the top.
    return _spellBuyer != nullptr && _spellBuyer->CanBuy() && _spellRandomizer != nullptr &&
           !_spellRandomizer->GetSkillListWithSelectedRarity().empty();
}

// Only the buyer's half of CanBuyNow: it can stay true when the draw list is empty.
bool BuyRandomSpellButton::HaveMoney() const {
    return _spellBuyer != nullptr && _spellBuyer->CanBuy();
}

bool BuyRandomSpellButton::IsPressable() const {
    const engine::ui::CanvasGroup* group = _canvasGroup.Get();
    return _isSub && group != nullptr && group->interactable();
}

void BuyRandomSpellButton::OnButtonClicked() {
    BuySpell();
    // Refreshed before the event, so handlers of ClickedEvent find the price and state that follow
    // the purchase.
    UpdateInfo();
    ClickedEvent.Invoke();
}

void BuyRandomSpellButton::BuySpell() {
    if (_spellBuyer == nullptr) {
        return;
    }
    std::shared_ptr<Velto_Runeclash::Skills::ISkill> spell;
    // The panel needs both a reported success and a skill. Any other outcome ends quietly here,
    // and OnButtonClicked still raises ClickedEvent.
    if (_spellBuyer->TryBuy(spell) && spell != nullptr) {
        if (OpenSkillPanel* panel = _openSkillPanel.Get()) {
            panel->Open(spell);
        }
    }
}

void BuyRandomSpellButton::OnEnable() {
    // Currency changes went unheard while the component was disabled, so the display is brought up
    // to date first.
    UpdateInfo();
    Sub();
}

void BuyRandomSpellButton::Sub() {
    if (_isSub || _spellBuyer == nullptr) {
        return;
    }
    if (engine::ui::Button* button = _button.Get()) {
        _clickHandler = button->onClick().AddListener([this] { OnButtonClicked(); });
    }
    _gemsHandler = _currency->ValueUpdatedEvent().Add([this] { UpdateInfo(); });
    _isSub = true;
}

// OnDisable and OnDestroy both come here, and _isSub turns the second call into a no-op. The flag
// is set only after Sub has used _currency, so the pointer needs no check of its own.
void BuyRandomSpellButton::UnSub() {
    if (!_isSub) {
        return;
    }
    if (engine::ui::Button* button = _button.Get()) {
        button->onClick().RemoveListener(_clickHandler);
    }
    _currency->ValueUpdatedEvent().Remove(_gemsHandler);
    _clickHandler = _gemsHandler = 0;
    _isSub = false;
}

void BuyRandomSpellButton::OnDisable() {
    UnSub();
}

void BuyRandomSpellButton::OnDestroy() {
    UnSub();
}

}  // namespace Velto::Runeclash::UI
