#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/Skills/SkillBookSlotConfig.h"
#include "game/UI/BasePanel.h"
#include "game/UI/Element/RewardButtons/RewardButton.h"
#include "game/UI/SpellBook/IFreeSkillTimer.h"

namespace Velto::Velto_Runeclash::Skills {
class ICurrency;
class LevelSkillManager;
class OpenSkillManager;
class SkillBuyer;
class SkillRandomizer;
}  // namespace Velto::Velto_Runeclash::Skills

namespace Velto::Runeclash::UI {

class BuyRandomSpellButton;
class OpenSkillPanel;
class SpellBookHelpPanel;
class SpellBookSlot;
class SpellBookSlotCreator;
class SpellBookSpellInfo;

// The lobby's spell book: every catalogue skill as a slot of a scrolling grid (open skills first, by
// category order and then higher level first, then closed skills, then kEmptySlots empty cells), the gem
// count, the purchase button, the timed free-skill button, the info window, the help pages and the open
// animation. Slots exist only while the book is shown (taken from the pool at every show, returned at every
// hide); while shown, an opening or a level gain re-sorts the grid at once.
//
// The free-skill button works through the timer Init gives: pressable while the timer is ready and some
// skill can still be drawn; without a timer the button is hidden. A press that finds no skill opens nothing
// and leaves the timer ready.
class SpellBookPanel final : public BasePanel {
public:
    static constexpr int kEmptySlots = 50;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kFadeStepSeconds = 0.15f;
    static constexpr int kDebugGems = 100;

    // Authored.
    Velto_Runeclash::Skills::SkillBookSlotConfig _skillBookSlotConfig;  // the slots point at it
    engine::Ref<engine::ui::Button> _helpButton;
    engine::Ref<SpellBookHelpPanel> _helpPanel;
    engine::Ref<SpellBookSpellInfo> _infoPanel;
    engine::Ref<engine::ui::RectTransform> _slotsContainer;
    engine::Ref<engine::ui::Text> _currencyText;
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    engine::Ref<OpenSkillPanel> _openSkillPanel;
    engine::Ref<BuyRandomSpellButton> _buyButton;
    engine::Ref<RewardButton> _rewardSkillButton;

    using InjectBase = BasePanel;
    void InjectFrom(engine::di::Container& container) override;
    // Throws ArgumentNullException naming "currency", "spellBookSlotCreator", "openSkillManager",
    // "levelSkillManager", "skillBuyer" or "skillRandomizer".
    void Construct(Velto_Runeclash::Skills::ICurrency* currency, SpellBookSlotCreator* spellBookSlotCreator,
                   Velto_Runeclash::Skills::OpenSkillManager* openSkillManager,
                   Velto_Runeclash::Skills::LevelSkillManager* levelSkillManager,
                   Velto_Runeclash::Skills::SkillBuyer* skillBuyer,
                   Velto_Runeclash::Skills::SkillRandomizer* skillRandomizer);
    // The shell's hand-over of the free-skill timer (may be none: the free button is hidden then). The timer
    // must outlive the panel or be replaced by another Init first.
    void Init(IFreeSkillTimer* timer);

    UIPanels PanelType() const override { return UIPanels::SpellBook; }
    void ShowPanel() { Show(); }
    void HidePanel() { Hide(); }

    // For the tutorial.
    void ChangeScrollMainPanelLockState(bool locked);
    void OpenHelpPanel();
    void ChangeHelpPanelInteractable(bool value);
    void ChangeVisibleCloseButton(bool value);
    void ChangeInteractableBackButtonInfoPanel(bool value);
    // Throws std::out_of_range for an index outside the created slots.
    SpellBookSlot& GetSpellSlot(int index) const;
    void ChangeActiveRewardButton(bool value);
    void ChangeInteractableStateSlots(bool value);
    engine::Event<> HelpPanelTutorialCompleted;
    engine::Event<> InfoPanelCloseButtonClicked;

    // A debug control: 100 gems.
    void AddMoney();

    // The shown slots in creation order, and in grid (sorted) order.
    const std::vector<SpellBookSlot*>& CreatedSlots() const { return _createdSlots; }
    std::vector<SpellBookSlot*> GridSlots() const;
    // Orders the grid: open skills by category order then higher level first, then closed skills, then
    // empty slots; ties keep creation order.
    void Sort();
    // Whether the free-skill button can be pressed now.
    bool RewardButtonPressable() const;

    void Awake() override;
    void OnDestroy() override;

protected:
    engine::async::Task<> OnShow() override;
    engine::async::Task<> OnHide() override;

private:
    void UpdateCurrency();
    void OnSkillsChanged();
    void RefreshRewardButton();
    void OnRewardGeted();
    void Unsubscribe();

    Velto_Runeclash::Skills::ICurrency* _currency = nullptr;
    SpellBookSlotCreator* _spellBookSlotCreator = nullptr;
    Velto_Runeclash::Skills::OpenSkillManager* _openSkillManager = nullptr;
    Velto_Runeclash::Skills::LevelSkillManager* _levelSkillManager = nullptr;
    Velto_Runeclash::Skills::SkillBuyer* _skillBuyer = nullptr;
    Velto_Runeclash::Skills::SkillRandomizer* _skillRandomizer = nullptr;
    IFreeSkillTimer* _timer = nullptr;
    bool _rewardButtonWanted = true;  // the tutorial may hide it

    std::vector<SpellBookSlot*> _createdSlots;
    bool _subscribed = false;
    engine::EventHandlerId _gemsHandler = 0;
    engine::EventHandlerId _openedHandler = 0;
    engine::EventHandlerId _levelHandler = 0;
    engine::EventHandlerId _helpHandler = 0;
    engine::EventHandlerId _rewardHandler = 0;
    engine::EventHandlerId _timerHandler = 0;
    engine::EventHandlerId _helpDoneHandler = 0;
    engine::EventHandlerId _infoClosedHandler = 0;
};

}  // namespace Velto::Runeclash::UI
