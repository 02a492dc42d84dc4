#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Velto::Velto_Runeclash::Skills {
class ICurrency;
class SkillBuyCounter;
class SkillBuyer;
class SkillCostGetter;
class SkillManager;
class SkillRandomizer;
}  // namespace Velto::Velto_Runeclash::Skills

namespace Velto::Runeclash::UI {

class OpenSkillPanel;

// The spell book's purchase of a random skill for gems. It shows the next price and is pressable only while
// the gems cover it and some skill can still be drawn; a purchase opens the open panel on the bought skill.
// It listens only while enabled; going off removes only the listeners it added itself (a click sound on the
// same button stays), so a switched-off button buys nothing.
class BuyRandomSpellButton final : public engine::Component, public engine::di::IInjectable {
public:
    static constexpr float kDisabledAlpha = 0.5f;

    // Authored.
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::Text> _costText;
    engine::Ref<OpenSkillPanel> _openSkillPanel;

    void InjectFrom(engine::di::Container& container) override;
    // Throws ArgumentNullException naming "spellBuyer", "spellManager", "currency", "skillBuyCounter",
    // "skillCostGetter" or "spellRandomizer".
    void Construct(Velto_Runeclash::Skills::SkillBuyer* spellBuyer,
                   Velto_Runeclash::Skills::SkillManager* spellManager,
                   Velto_Runeclash::Skills::ICurrency* currency,
                   Velto_Runeclash::Skills::SkillBuyCounter* skillBuyCounter,
                   Velto_Runeclash::Skills::SkillCostGetter* skillCostGetter,
                   Velto_Runeclash::Skills::SkillRandomizer* spellRandomizer);

    void UpdateInfo();
    void CheckInteractable();
    bool HaveMoney() const;
    bool IsPressable() const;
    // Whether a purchase can bring a skill now (gems for the price and a skill left to draw), shown or not:
    // what makes the button pressable once it shows.
    bool CanBuyNow();
    bool IsSubscribed() const { return _isSub; }

    engine::Event<> ClickedEvent;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnButtonClicked();
    void BuySpell();
    void Sub();
    void UnSub();

    Velto_Runeclash::Skills::SkillBuyer* _spellBuyer = nullptr;
    Velto_Runeclash::Skills::SkillManager* _spellManager = nullptr;
    Velto_Runeclash::Skills::ICurrency* _currency = nullptr;
    Velto_Runeclash::Skills::SkillBuyCounter* _skillBuyCounter = nullptr;
    Velto_Runeclash::Skills::SkillCostGetter* _skillCostGetter = nullptr;
    Velto_Runeclash::Skills::SkillRandomizer* _spellRandomizer = nullptr;
    bool _isSub = false;
    engine::EventHandlerId _clickHandler = 0;
    engine::EventHandlerId _gemsHandler = 0;
};

}  // namespace Velto::Runeclash::UI
