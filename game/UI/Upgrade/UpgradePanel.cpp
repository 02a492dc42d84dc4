/*
 * Switches between the list, the die page and the unit page, and passes the collaborators and
 * events between them. InjectFrom or Construct stores the collaborators, Init copies them into the
 * pages and subscribes to the bus, and Awake hooks the pages' events to the Show methods, so the
 * collaborators have to be in place before Init. _currentDiceConfig ties the pages together:
 * ShowCubeStatsPanel sets it, and the unit page, the back button and the arrows start from it.
 */
#include "game/UI/Upgrade/UpgradePanel.h"

#include "engine/di/Container.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Configs/GameBalance.h"
#include "game/Data/PlayerSave.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/UI/Upgrade/CubeStatsPanel.h"
#include "game/UI/Upgrade/CubeView.h"
#include "game/UI/Upgrade/UnitStatsPanel.h"
#include "game/UI/Upgrade/UpgradeMainPanel.h"

namespace Velto::Runeclash::UI {

void UpgradePanel::InjectFrom(engine::di::Container& container) {
    container.Inject(static_cast<BasePanel&>(*this));
    UpgradeCollaborators collaborators;
    // These are raw pointers that the panel does not own; the objects have to stay alive as long
    // as the panel or a page that received a copy uses them.
    collaborators.balance = container.TryResolve<Data::GameBalance>();
    collaborators.diceConfigsController = container.TryResolve<DiceConfigsController>();
    collaborators.playerSave = container.TryResolve<Data::PlayerSave>();
    collaborators.resultOwnersContainer = container.TryResolve<ResultOwnerSystem::ResultOwnersContainer>();
    collaborators.resourceController = container.TryResolve<Velto_Runeclash::Skills::ResourceController>();
    Construct(collaborators);
    // The pages publish on the same bus.
    for (BasePanel* page :
         {static_cast<BasePanel*>(_upgradeMainPanel.Get()), static_cast<BasePanel*>(_cubeStatsPanel.Get()),
          static_cast<BasePanel*>(_unitStatsPanel.Get())}) {
        if (page != nullptr) {
            container.Inject(*page);
        }
    }
}

// Only stores the set. The pages receive their copies in Init, so a call made after Init does not
// reach them until Init runs again.
void UpgradePanel::Construct(const UpgradeCollaborators& collaborators) {
    _collaborators = collaborators;
}

void UpgradePanel::Awake() {
    BasePanel::Awake();
    // The flag keeps a repeated Awake from adding the handlers twice, which would make one arrow
    // click step two dice and leave the first ids impossible to remove.
    if (_hooked) {
        return;
    }
    _hooked = true;
    if (UpgradeMainPanel* list = _upgradeMainPanel.Get()) {
        _tileHandler = list->CubeButtonClicked.Add([this](CubeView* tile) {
            // A tile without a die opens nothing, and CubeStatsPanelShowed is not raised for it.
            if (tile != nullptr && tile->Dice() != nullptr) {
                ShowCubeStatsPanel(tile->Dice());
                CubeStatsPanelShowed.Invoke();
            }
        });
    }
    if (CubeStatsPanel* page = _cubeStatsPanel.Get()) {
        _prevHandler = page->PrevCubeButtonClicked.Add([this] { ShowPrevCube(); });
        _nextHandler = page->NextCubeButtonClicked.Add([this] { ShowNextCube(); });
        _weaponHandler = page->WeaponButtonClicked.Add([this](int index) { ShowUnitsStatPanel(index); });
    }
    if (UnitStatsPanel* unit = _unitStatsPanel.Get()) {
        // The die is read when back is clicked, not when the handler is added, so it is the one
        // whose unit is being shown.
        _backHandler = unit->BackButtonClicked.Add([this] { ShowCubeStatsPanel(_currentDiceConfig); });
    }
}

void UpgradePanel::OnDestroy() {
    if (_hooked) {
        if (UpgradeMainPanel* list = _upgradeMainPanel.Get()) {
            list->CubeButtonClicked.Remove(_tileHandler);
        }
        if (CubeStatsPanel* page = _cubeStatsPanel.Get()) {
            page->PrevCubeButtonClicked.Remove(_prevHandler);
            page->NextCubeButtonClicked.Remove(_nextHandler);
            page->WeaponButtonClicked.Remove(_weaponHandler);
        }
        if (UnitStatsPanel* unit = _unitStatsPanel.Get()) {
            unit->BackButtonClicked.Remove(_backHandler);
        }
        // Cleared so that a later Awake can hook the pages again.
        _hooked = false;
    }
    Unsubscribe();
}

UpgradePanel::~UpgradePanel() {
    Unsubscribe();
}

// Can run twice, from OnDestroy and then from the destructor: the flag makes the second call do
// nothing.
void UpgradePanel::Unsubscribe() {
    if (_subscribed && EventBus() != nullptr) {
        EventBus()->UnsubscribeFrom(GameEvent::RoundReady, this, &UpgradePanel::OnRoundReady);
    }
    _subscribed = false;
}

void UpgradePanel::Init() {
    if (CubeStatsPanel* page = _cubeStatsPanel.Get()) {
        page->Init(_collaborators);
        // The level-up sound is the balance's upgrade chime unless the page names its own.
        if (page->_levelUpSFX.empty() && _collaborators.balance != nullptr &&
            _collaborators.balance->Sounds) {
            page->_levelUpSFX = _collaborators.balance->Sounds->UpgradeBtn;
        }
    }
    if (UpgradeMainPanel* list = _upgradeMainPanel.Get()) {
        // This can throw when the list has too few tiles or slots; the unit page is then left
        // without collaborators and the bus subscription below is not made.
        list->Init(_collaborators, _cubeStatsPanel.Get());
    }
    if (UnitStatsPanel* unit = _unitStatsPanel.Get()) {
        unit->Init(_collaborators);
    }
    // Guards against a second subscription when Init is repeated, since Unsubscribe is written to
    // undo just one.
    if (!_subscribed && EventBus() != nullptr) {
        EventBus()->SubscribeTo(GameEvent::RoundReady, this, &UpgradePanel::OnRoundReady);
        _subscribed = true;
    }
}

void UpgradePanel::OnRoundReady(GameEvent /*e*/, const std::any& /*payload*/) {
    if (_collaborators.playerSave == nullptr || _collaborators.balance == nullptr) {
        return;
    }
    // The current level is compared one up: with OpenSpellBookPanel at 5, a current level of 3
    // gives 4 and stops here, while 4 gives 5 and goes on.
    if (_collaborators.playerSave->GetCurrentLevel() + 1 < _collaborators.balance->OpenSpellBookPanel) {
        return;
    }
    if (CubeStatsPanel* page = _cubeStatsPanel.Get()) {
        page->RenewFreeUpgrades();
    }
    // This sets the list's flag without redrawing its tiles; the marks follow at its next
    // UpdateStats, which ShowMainUpgrades calls.
    if (UpgradeMainPanel* list = _upgradeMainPanel.Get()) {
        list->SetCanRewardUpgrade();
    }
}

void UpgradePanel::HidePreviews() {
    if (_collaborators.resultOwnersContainer != nullptr) {
        _collaborators.resultOwnersContainer->HideRawCubes();
    }
}

// The counter goes up on each call, also when the list is already on screen. The remembered die is
// left as it was.
void UpgradePanel::ShowMainUpgrades() {
    ++_mainUpgradesShown;
    HidePreviews();
    if (UnitStatsPanel* unit = _unitStatsPanel.Get()) {
        unit->Hide();
    }
    if (CubeStatsPanel* page = _cubeStatsPanel.Get()) {
        page->Hide();
    }
    if (UpgradeMainPanel* list = _upgradeMainPanel.Get()) {
        list->Show();
        list->UpdateStats();
    }
    Show();
}

void UpgradePanel::ShowCubeStatsPanel(const std::shared_ptr<Data::DiceConfig>& dice) {
    if (dice == nullptr) {
        return;
    }
    HidePreviews();
    // The back handler passes this very member by reference, so the argument may be the same
    // object; assigning a shared_ptr to itself leaves it intact. A null die has already returned,
    // so the remembered die is not lost.
    _currentDiceConfig = dice;
    if (UnitStatsPanel* unit = _unitStatsPanel.Get()) {
        unit->Hide();
    }
    if (UpgradeMainPanel* list = _upgradeMainPanel.Get()) {
        list->Hide();
    }
    if (CubeStatsPanel* page = _cubeStatsPanel.Get()) {
        page->ShowPanel(dice->Id);
    }
}

void UpgradePanel::ShowUnitsStatPanel(int unitIndex) {
    // Without a die opened before, there is no unit to look up, and the page on screen stays.
    if (_currentDiceConfig == nullptr) {
        return;
    }
    HidePreviews();
    if (UpgradeMainPanel* list = _upgradeMainPanel.Get()) {
        list->Hide();
    }
    if (CubeStatsPanel* page = _cubeStatsPanel.Get()) {
        page->Hide();
    }
    if (UnitStatsPanel* unit = _unitStatsPanel.Get()) {
        unit->ShowPanel(_currentDiceConfig->Id, unitIndex);
    }
}

void UpgradePanel::ShowNextCube() {
    StepCube(1);
}
void UpgradePanel::ShowPrevCube() {
    StepCube(-1);
}

// Steps through the owned dice without wrapping round. With owned ids 4, 7, 9 and die 7 current,
// position is 1 and a step of 1 opens 9; from there the target 3 equals the size and nothing
// changes.
void UpgradePanel::StepCube(int step) {
    if (_currentDiceConfig == nullptr) {
        return;
    }
    int position = -1;
    const std::vector<std::shared_ptr<Data::DiceConfig>> owned =
        _collaborators.OwnedDice(_currentDiceConfig->Id, position);
    const int target = position + step;
    // The position needs its own check: for a die that is not owned it is -1, and a step of 1
    // would give target 0 and open the first die.
    if (position < 0 || target < 0 || target >= static_cast<int>(owned.size())) {
        return;
    }
    ShowCubeStatsPanel(owned[static_cast<std::size_t>(target)]);
}

void UpgradePanel::ChangeScrollMainPanelLockState(bool locked) {
    if (UpgradeMainPanel* list = _upgradeMainPanel.Get()) {
        list->ChangeScrollLockState(locked);
    }
}

void UpgradePanel::ChangeWeaponButtonActivateState(int index, bool interactable) {
    CubeStatsPanel* page = _cubeStatsPanel.Get();
    // An index outside the page's buttons is ignored, and the check has to precede the cast to an
    // unsigned index.
    if (page == nullptr || index < 0 || index >= static_cast<int>(page->_weaponButtons.size())) {
        return;
    }
    if (WeaponButton* button = page->_weaponButtons[static_cast<std::size_t>(index)].Get()) {
        button->ChangeInteractableState(interactable);
    }
}

void UpgradePanel::ChangeLockStateCubeView(bool interactable, int exceptionIndex) {
    if (UpgradeMainPanel* list = _upgradeMainPanel.Get()) {
        list->ChangeLockStateCubeView(interactable, exceptionIndex);
    }
}

void UpgradePanel::ChangeLockStateSwitchArrows(bool interactable) {
    if (CubeStatsPanel* page = _cubeStatsPanel.Get()) {
        page->ChangeLockStateSwitchArrows(interactable);
    }
}

}  // namespace Velto::Runeclash::UI
