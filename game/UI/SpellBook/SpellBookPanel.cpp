/*
 * Fills a scrolling grid with pooled skill slots when the book is shown and gives them back when
 * it is hidden. Construct must have supplied the services before the first show, while the
 * free-skill timer comes separately through Init and may be absent or replaced. Handlers on the
 * child panels and the timer last until OnDestroy; those on the currency, the skill managers and
 * the help button live from show to hide. A skill change re-sorts the grid and refreshes both
 * skill buttons. _createdSlots keeps creation order throughout, since sorting moves only the
 * transforms.
 */
#include "game/UI/SpellBook/SpellBookPanel.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/di/ArgumentNullException.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "game/Core/Extension/StringExtension.h"
#include "game/Pool/PoolManager.h"
#include "game/Skills/Currency/ICurrency.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillBuyer.h"
#include "game/Skills/SkillRandomizer.h"
#include "game/UI/SpellBook/BuyRandomSpellButton.h"
#include "game/UI/SpellBook/OpenSkillPanel.h"
#include "game/UI/SpellBook/SpellBookHelpPanel.h"
#include "game/UI/SpellBook/SpellBookSlot.h"
#include "game/UI/SpellBook/SpellBookSlotCreator.h"
#include "game/UI/SpellBook/SpellBookSpellInfo.h"

namespace Velto::Runeclash::UI {

void SpellBookPanel::InjectFrom(engine::di::Container& container) {
    container.Inject(*this);
}

void SpellBookPanel::Construct(Velto_Runeclash::Skills::ICurrency* currency,
                               SpellBookSlotCreator* spellBookSlotCreator,
                               Velto_Runeclash::Skills::OpenSkillManager* openSkillManager,
                               Velto_Runeclash::Skills::LevelSkillManager* levelSkillManager,
                               Velto_Runeclash::Skills::SkillBuyer* skillBuyer,
                               Velto_Runeclash::Skills::SkillRandomizer* skillRandomizer) {
    if (currency == nullptr) {
        throw engine::di::ArgumentNullException("currency");
    }
    if (spellBookSlotCreator == nullptr) {
        throw engine::di::ArgumentNullException("spellBookSlotCreator");
    }
    if (openSkillManager == nullptr) {
        throw engine::di::ArgumentNullException("openSkillManager");
    }
    if (levelSkillManager == nullptr) {
        throw engine::di::ArgumentNullException("levelSkillManager");
    }
    if (skillBuyer == nullptr) {
        throw engine::di::ArgumentNullException("skillBuyer");
    }
    if (skillRandomizer == nullptr) {
        throw engine::di::ArgumentNullException("skillRandomizer");
    }
    // Nothing is stored until all six arguments have passed, so one service being set implies the
    // others are too. OnShow relies on this when it tests only the slot creator.
    _currency = currency;
    _spellBookSlotCreator = spellBookSlotCreator;
    _openSkillManager = openSkillManager;
    _levelSkillManager = levelSkillManager;
    _skillBuyer = skillBuyer;
    _skillRandomizer = skillRandomizer;
}

// These handlers stay attached while the book is hidden and come off in OnDestroy. The last call
// settles the reward button at once, which stays hidden until Init brings a timer.
void SpellBookPanel::Awake() {
    BasePanel::Awake();
    if (SpellBookHelpPanel* help = _helpPanel.Get()) {
        _helpDoneHandler = help->TutorialCompleted.Add([this] { HelpPanelTutorialCompleted.Invoke(); });
    }
    if (SpellBookSpellInfo* info = _infoPanel.Get()) {
        _infoClosedHandler = info->CloseButtonClicked.Add([this] { InfoPanelCloseButtonClicked.Invoke(); });
    }
    if (RewardButton* reward = _rewardSkillButton.Get()) {
        _rewardHandler = reward->ButtonClicked.Add([this] { OnRewardGeted(); });
    }
    RefreshRewardButton();
}

void SpellBookPanel::Init(IFreeSkillTimer* timer) {
    // The handler has to leave the old timer before the pointer changes, as its id belongs to that
    // timer's event. Passing the same timer again therefore still leaves one handler.
    if (_timer != nullptr) {
        _timer->ReadyChangedEvent().Remove(_timerHandler);
        _timerHandler = 0;
    }
    _timer = timer;
    if (_timer != nullptr) {
        _timerHandler = _timer->ReadyChangedEvent().Add([this] { RefreshRewardButton(); });
    }
    RefreshRewardButton();
}

void SpellBookPanel::OnDestroy() {
    Unsubscribe();
    if (_timer != nullptr) {
        _timer->ReadyChangedEvent().Remove(_timerHandler);
        _timer = nullptr;
    }
    if (SpellBookHelpPanel* help = _helpPanel.Get()) {
        help->TutorialCompleted.Remove(_helpDoneHandler);
    }
    if (SpellBookSpellInfo* info = _infoPanel.Get()) {
        info->CloseButtonClicked.Remove(_infoClosedHandler);
    }
    if (RewardButton* reward = _rewardSkillButton.Get()) {
        reward->ButtonClicked.Remove(_rewardHandler);
    }
}

bool SpellBookPanel::RewardButtonPressable() const {
    // Only while a free skill can be drawn: a press must never pay a reward that brings nothing.
    return _timer != nullptr && _timer->IsReady() && _skillRandomizer != nullptr &&
           !_skillRandomizer->GetSkillListWithSelectedRarity().empty();
}

void SpellBookPanel::RefreshRewardButton() {
    RewardButton* reward = _rewardSkillButton.Get();
    if (reward == nullptr) {
        return;
    }
    // Visibility and pressability are separate: a timer that is not ready leaves the button
    // visible but not interactable and without effects, while a missing timer or a false
    // _rewardButtonWanted hides it.
    reward->gameObject().SetActive(_timer != nullptr && _rewardButtonWanted);
    const bool pressable = RewardButtonPressable();
    reward->ChangeInteractableState(pressable);
    if (pressable) {
        reward->ActivateVisualEffects();
    } else {
        reward->DeactivateVisualEffects();
    }
}

void SpellBookPanel::OnRewardGeted() {
    // Checked again at the press, since the interactable state dates from the last refresh.
    // Passing it also proves that _timer is not null for Take below.
    if (!RewardButtonPressable() || _skillBuyer == nullptr) {
        return;
    }
    std::shared_ptr<Velto_Runeclash::Skills::ISkill> skill = _skillBuyer->GetFreeSkill();
    if (skill == nullptr) {
        return;  // nothing to give: no animation, and the timer stays ready
    }
    // The timer is spent only once a skill is in hand. A missing open panel skips the animation,
    // not the reward.
    _timer->Take();
    if (OpenSkillPanel* panel = _openSkillPanel.Get()) {
        panel->Open(skill);
    }
    RefreshRewardButton();
}

void SpellBookPanel::UpdateCurrency() {
    if (engine::ui::Text* text = _currencyText.Get(); text != nullptr && _currency != nullptr) {
        text->SetText(StringExtension::FormatNumber(_currency->Get()));
    }
}

engine::async::Task<> SpellBookPanel::OnShow() {
    UpdateCurrency();
    engine::ui::RectTransform* container = _slotsContainer.Get();
    SpellBookSpellInfo* info = _infoPanel.Get();
    // Tested before a slot is taken from the pool, so a failed show leaves none behind.
    if (_spellBookSlotCreator == nullptr || container == nullptr || info == nullptr) {
        throw std::logic_error("SpellBookPanel '" + gameObject().name() +
                               "' is shown before its services, slot container and info window are set");
    }
    // Catalogue skills come first and the empty cells follow, so with 20 skills the empty cells
    // take indices 20 to 69. GetSpellSlot counts in this order.
    _createdSlots = _spellBookSlotCreator->CreateAll(container->transform(), *info);
    for (SpellBookSlot* empty : _spellBookSlotCreator->CreateFake(kEmptySlots, container->transform())) {
        _createdSlots.push_back(empty);
    }
    for (SpellBookSlot* slot : _createdSlots) {
        // A slot fresh from the factory may not have had the config yet, in which case its first
        // update skipped the art. The second update, with the config set, fills it in.
        slot->_slotConfig = &_skillBookSlotConfig;
        slot->UpdateInfo();
    }
    Sort();
    for (std::size_t i = 0; i < _createdSlots.size(); ++i) {
        SpellBookSlot* slot = _createdSlots[i];
        if (engine::ui::CanvasGroup* group = slot->FadeGroup()) {
            group->SetAlpha(0.0f);
            // The stagger comes from longer fades, not from a delay: slot 0 takes 0.3 s and slot
            // 10 takes 0.3 + 10 * 0.15 = 1.8 s. The index follows creation order, not the sorted
            // grid.
            engine::tween::FadeTo(*group, 1.0f, kFadeSeconds + kFadeStepSeconds * static_cast<float>(i))
                .SetEase(engine::tween::Ease::OutCubic)
                .SetUpdate(true)  // a lobby screen: it animates whatever the game's time scale
                .SetLink(slot->gameObject());
        }
        // ResetSlot does not touch the button, so a pooled slot may still carry a false left by
        // ChangeInteractableStateSlots.
        slot->ChangeInteracyableState(true);
    }
    if (engine::ui::Button* help = _helpButton.Get(); help != nullptr && _helpHandler == 0) {
        _helpHandler = help->onClick().AddListener([this] { OpenHelpPanel(); });
    }
    // Each show starts from the same scroll position instead of the place where the player left
    // the grid.
    if (engine::ui::ScrollRect* scroll = _scrollRect.Get()) {
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
    // The flag keeps a single set of handlers and tells Unsubscribe that the three services are
    // there to be read.
    if (!_subscribed) {
        _gemsHandler = _currency->ValueUpdatedEvent().Add([this] { UpdateCurrency(); });
        _openedHandler = _openSkillManager->OpenSkillChangedEvent().Add([this] { OnSkillsChanged(); });
        _levelHandler = _levelSkillManager->SpellLevelChangedEvent().Add([this] { OnSkillsChanged(); });
        _subscribed = true;
    }
    RefreshRewardButton();
    return {};
}

// Runs at hide and again at destruction; the flag turns the second pass over the services into a
// no-op, and also protects a panel destroyed before Construct. The help button has its own id and
// is handled outside the flag.
void SpellBookPanel::Unsubscribe() {
    if (_subscribed) {
        _currency->ValueUpdatedEvent().Remove(_gemsHandler);
        _openSkillManager->OpenSkillChangedEvent().Remove(_openedHandler);
        _levelSkillManager->SpellLevelChangedEvent().Remove(_levelHandler);
        _gemsHandler = _openedHandler = _levelHandler = 0;
        _subscribed = false;
    }
    if (engine::ui::Button* help = _helpButton.Get()) {
        help->onClick().RemoveListener(_helpHandler);
    }
    _helpHandler = 0;
}

engine::async::Task<> SpellBookPanel::OnHide() {
    // Comes first so that no skill or level event can sort the grid while its slots are being
    // returned.
    Unsubscribe();
    if (OpenSkillPanel* open = _openSkillPanel.Get()) {
        open->Hide();  // else it would come back frozen mid-animation at the next show
    }
    for (SpellBookSlot* slot : _createdSlots) {
        if (engine::ui::CanvasGroup* group = slot->FadeGroup()) {
            // A running fade would go on writing alpha to a slot that is already back in the pool,
            // so it is stopped before full alpha is restored.
            engine::tween::KillTweensOf(group);
            group->SetAlpha(1.0f);
        }
        // Has to precede the return to the pool: it drops the skill and its handlers, and
        // CreateFake counts on getting slots without a skill.
        slot->ResetSlot();
        PoolManager::SetPool(slot->gameObject());
    }
    // The pool has the slots now, so the pointers must not be kept; GetSpellSlot throws for any
    // index until the next show.
    _createdSlots.clear();
    return {};
}

void SpellBookPanel::OnSkillsChanged() {
    // Each slot redraws itself through its own skill's events, which leaves only the order and the
    // two buttons to update here.
    Sort();
    // A gain may leave nothing to draw: both buttons follow at once.
    if (BuyRandomSpellButton* buy = _buyButton.Get()) {
        buy->UpdateInfo();
    }
    RefreshRewardButton();
}

void SpellBookPanel::Sort() {
    // A strict key and a stable sort: ties keep creation order and every slot stays exactly once.
    struct Keyed {
        int order;
        int level;
        SpellBookSlot* slot;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(_createdSlots.size());
    for (SpellBookSlot* slot : _createdSlots) {
        const Velto_Runeclash::Skills::ISkill* skill = slot->Skill();
        const bool open = skill != nullptr && skill->IsOpen();
        // Closed skills and empty cells share INT_MAX and so follow the open ones. For (order,
        // level) pairs (1, 2), (1, 5), (0, 1) and a closed skill, the result is (0, 1), (1, 5),
        // (1, 2), closed. A closed skill at level 0 ties with the empty cells and stays ahead of
        // them because it was created earlier.
        keyed.push_back(
            {open ? _skillBookSlotConfig.GetOrderId(skill->SkillConfig().SpellCategoryType()) : INT_MAX,
             skill != nullptr ? skill->Level() : 0, slot});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.order != b.order) {
            return a.order < b.order;
        }
        return a.level > b.level;
    });
    for (const Keyed& entry : keyed) {
        // Moving each slot to the end in sorted order leaves the siblings in that order. Other
        // children of the container end up in front of the slots.
        entry.slot->transform().SetAsLastSibling();
    }
}

// Reads the order from the container's children, which is where Sort leaves it, and skips children
// that have no SpellBookSlot.
std::vector<SpellBookSlot*> SpellBookPanel::GridSlots() const {
    std::vector<SpellBookSlot*> slots;
    if (const engine::ui::RectTransform* container = _slotsContainer.Get()) {
        const engine::Transform& t = container->transform();
        for (int i = 0; i < t.childCount(); ++i) {
            if (auto* slot = t.GetChild(i).gameObject().GetComponent<SpellBookSlot>()) {
                slots.push_back(slot);
            }
        }
    }
    return slots;
}

void SpellBookPanel::ChangeScrollMainPanelLockState(bool locked) {
    if (engine::ui::ScrollRect* scroll = _scrollRect.Get()) {
        scroll->SetVertical(!locked);
    }
}

void SpellBookPanel::OpenHelpPanel() {
    if (SpellBookHelpPanel* help = _helpPanel.Get()) {
        help->Show();
    }
}

void SpellBookPanel::ChangeHelpPanelInteractable(bool value) {
    if (engine::ui::Button* help = _helpButton.Get()) {
        help->SetInteractable(value);
    }
}

void SpellBookPanel::ChangeVisibleCloseButton(bool value) {
    if (SpellBookHelpPanel* help = _helpPanel.Get()) {
        help->ChangeVisibleCloseButton(value);
    }
}

void SpellBookPanel::ChangeInteractableBackButtonInfoPanel(bool value) {
    if (SpellBookSpellInfo* info = _infoPanel.Get()) {
        info->ChangeInteractableBackButton(value);
    }
}

// The index follows creation order, so 0 is the first catalogue skill wherever Sort has placed it.
// The reference should not be kept past the hide, when the slot returns to the pool.
SpellBookSlot& SpellBookPanel::GetSpellSlot(int index) const {
    if (index < 0 || index >= static_cast<int>(_createdSlots.size())) {
        throw std::out_of_range("SpellBookPanel: no slot " + std::to_string(index) + " of " +
                                std::to_string(_createdSlots.size()));
    }
    return *_createdSlots[static_cast<std::size_t>(index)];
}

void SpellBookPanel::ChangeActiveRewardButton(bool value) {
    // Remembered so that later refreshes, from the timer or a skill change, respect it. True does
    // not show the button by itself: a timer is needed too.
    _rewardButtonWanted = value;
    RefreshRewardButton();
}

// Reaches only the slots that exist now, and the next show makes its slots interactable again.
void SpellBookPanel::ChangeInteractableStateSlots(bool value) {
    for (SpellBookSlot* slot : _createdSlots) {
        slot->ChangeInteracyableState(value);
    }
}

void SpellBookPanel::AddMoney() {
    if (_currency != nullptr) {
        _currency->Add(kDebugGems);
    }
}

}  // namespace Velto::Runeclash::UI
