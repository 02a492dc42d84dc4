/*
 * Feeds the lobby's widgets from the player's save and balance, and turns a click on the battle
 * button into a round. Injection brings the services, Awake subscribes to the widgets, Init hands
 * over the level and the cool-down, and OnShow runs UpdateInfo to refresh the whole screen.
 * UpdateInfo and OnIslandChanged both write the stage bar and the battle button's state, so
 * whichever ran last decides what is seen. Services and widgets are tested for null before use, so
 * a missing one merely drops its part of the screen.
 */
#include "game/UI/StartPanel/StartPanel.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Configs/GameBalance.h"
#include "game/Data/PlayerSave.h"
#include "game/IAPShop/ShopItemManager.h"
#include "game/Level/Level.h"
#include "game/Skills/Currency/IResourceController.h"
#include "game/Skills/SkillBuyCounter.h"
#include "game/Skills/SkillCostGetter.h"
#include "game/UI/Element/RewardButtons/RewardTimerButton.h"
#include "game/UI/Element/RewardButtons/TimerRewardCurrency.h"
#include "game/UI/Shop/PopupShopButton.h"
#include "game/UI/StartPanel/IslandsViewController.h"
#include "game/UI/StartPanel/ProgressStageBar.h"

namespace Velto::Runeclash::UI {

void StartPanel::InjectFrom(engine::di::Container& container) {
    container.Inject(static_cast<BasePanel&>(*this));
    Construct(container.TryResolve<Data::GameBalance>(), container.TryResolve<Data::PlayerSave>(),
              container.TryResolve<Velto_Runeclash::Skills::IResourceController>(),
              container.TryResolve<Velto_Runeclash::Skills::SkillCostGetter>(),
              container.TryResolve<Velto_Runeclash::Skills::SkillBuyCounter>());
    // Injection can run again: the same manager keeps its one handler, a different one takes the
    // subscription over, and a null result drops the old subscription.
    if (auto* items = container.TryResolve<Velto::IAPShop::ShopItemManager>(); items != _shopItemManager) {
        if (_shopItemManager != nullptr) {
            _shopItemManager->UsedItemEvent().Remove(_usedItemHandler);
        }
        _shopItemManager = items;
        if (_shopItemManager != nullptr) {
            _usedItemHandler =
                _shopItemManager->UsedItemEvent().Add([this](const std::string&) { UpdateOfferButtons(); });
        }
    }
}

void StartPanel::Construct(Data::GameBalance* balance, Data::PlayerSave* playerSave,
                           Velto_Runeclash::Skills::IResourceController* resourceController,
                           Velto_Runeclash::Skills::SkillCostGetter* skillCostGetter,
                           Velto_Runeclash::Skills::SkillBuyCounter* skillBuyCounter) {
    _balance = balance;
    _playerSave = playerSave;
    _resourceController = resourceController;
    _skillCostGetter = skillCostGetter;
    _skillBuyCounter = skillBuyCounter;
}

void StartPanel::Awake() {
    BasePanel::Awake();
    // The flag keeps a second Awake from subscribing twice, which would leave the first handler
    // ids lost and impossible to remove.
    if (!_listening) {
        if (_battleButton.Get() != nullptr) {
            _clickHandler = _battleButton->onClick().AddListener([this] { StartBattle(); });
        }
        if (_islandsViewController.Get() != nullptr) {
            _islandHandler =
                _islandsViewController->IslandChanged.Add([this](int index) { OnIslandChanged(index); });
        }
        if (_rewardGemsButton.Get() != nullptr) {
            _rewardHandler = _rewardGemsButton->RewardGeted.Add([this] { OnRewardGeted(); });
        }
        _listening = true;
    }
    // Hides the gems button until Init has run; if Init came before Awake, the state it left is
    // kept.
    if (_rewardGemsButton.Get() != nullptr && !_initialised) {
        _rewardGemsButton->gameObject().SetActive(false);
    }
}

void StartPanel::OnDestroy() {
    if (_listening) {
        if (_battleButton.Get() != nullptr) {
            _battleButton->onClick().RemoveListener(_clickHandler);
        }
        if (_islandsViewController.Get() != nullptr) {
            _islandsViewController->IslandChanged.Remove(_islandHandler);
        }
        if (_rewardGemsButton.Get() != nullptr) {
            _rewardGemsButton->RewardGeted.Remove(_rewardHandler);
        }
    }
    _listening = false;
    // The tween writes to the button's transform, so it is stopped along with the panel.
    _battleScale.Kill();
    // This subscription comes from injection, not Awake, so it is undone outside the _listening
    // test. Clearing the pointer makes a second call do nothing.
    if (_shopItemManager != nullptr) {
        _shopItemManager->UsedItemEvent().Remove(_usedItemHandler);
        _shopItemManager = nullptr;
    }
}

void StartPanel::Init(Level* level, ITimerRewardCurrency* timerRewardCurrency) {
    _level = level;
    _initialised = true;
    // The shell owns the cool-down; the button holds it without owning it.
    if (auto* timer = dynamic_cast<TimerRewardCurrency*>(timerRewardCurrency)) {
        // The aliasing constructor with an empty owner gives a non-null pointer without a
        // reference count, so dropping _timer deletes nothing.
        _timer = std::shared_ptr<TimerRewardCurrency>(std::shared_ptr<void>(), timer);
    }
    if (RewardTimerButton* button = _rewardGemsButton.Get()) {
        if (_timer != nullptr) {
            button->Init(_timer);
        }
        // Stays hidden here whatever the timer; UpdateRewardButton decides at the next refresh.
        button->gameObject().SetActive(false);
    }
}

int StartPanel::SavedLevel() const {
    return _playerSave != nullptr ? _playerSave->GetCurrentLevel() : 0;
}

void StartPanel::StartBattle() {
    // Without a level the press is not used up, because the flag is set only below this test.
    if (_isStartPressed || _level == nullptr) {
        return;
    }
    // Set before the level is called, so a press arriving during those calls is ignored.
    // UpdateInfo clears it.
    _isStartPressed = true;
    ++_battlesStarted;
    _level->Restart();
    _level->StartBattle();
}

void StartPanel::UpdateInfo() {
    // 1
    const int levelInEra = _playerSave != nullptr ? _playerSave->GetCurrentLevelFromEnvironment() : 0;
    const std::string name = _playerSave != nullptr ? _playerSave->GetNameEnvironmentView() : "";
    const int eraSize = _playerSave != nullptr ? _playerSave->GetThresholdEnvironmentView() : 0;
    // 2, 3
    if (_islandsViewController.Get() != nullptr) {
        _islandsViewController->Init();
    }
    if (_progressStageBar.Get() != nullptr) {
        _progressStageBar->UpdateText(levelInEra, name, eraSize, _isFirstTimeShow, false);
    }
    // 4
    ChangeActiveStateBattleButton(true);
    // The old tween is killed before the scale is zeroed, or it would go on writing its own
    // values. The button then grows from 0 to 1, passing 1 briefly because of OutBack.
    if (_battleButton.Get() != nullptr) {
        engine::Transform& button = _battleButton->transform();
        _battleScale.Kill();
        button.SetLocalScale(glm::vec3(0.0f));
        _battleScale = engine::tween::ScaleTo(button, 1.0f, 0.6f)
                           .SetEase(engine::tween::Ease::OutBack)
                           .SetLink(_battleButton->gameObject());
    }
    _isStartPressed = false;
    // Lowered after the bar has been given it, so the first refresh still passes true and later
    // bar updates pass false.
    _isFirstTimeShow = false;
    // 5
    UpdateRewardButton();
    // Must follow UpdateRewardButton, because the container's visibility depends on whether the
    // gems button was just shown.
    UpdateOfferButtons();
}

void StartPanel::UpdateOfferButtons() {
    // n = saved level + 1; the offers open with the other tabs.
    const int n = SavedLevel() + 1;
    // With a target round of 5, a saved level of 4 gives n = 5 and opens the offers, while 3 gives
    // 4 and does not.
    const bool opened = _balance != nullptr && n >= _balance->OpenOtherButtonTargetRound;
    // A missing button, a button without a PopupShopButton or a missing shop manager all count as
    // "cannot show".
    const auto canShow = [this](const engine::Ref<engine::GameObject>& button) {
        const auto* offer =
            button.Get() != nullptr ? button->GetComponent<Velto::IAPShop::PopupShopButton>() : nullptr;
        return offer != nullptr && _shopItemManager != nullptr &&
               _shopItemManager->CanShow(offer->_productId);
    };
    const bool starterShown = opened && canShow(_starterPackButton);
    // The starter offer has precedence, so at most one of the two is visible.
    const bool premiumShown = opened && !starterShown && canShow(_premiumPackButton);
    if (_starterPackButton.Get() != nullptr) {
        _starterPackButton->SetActive(starterShown);
    }
    if (_premiumPackButton.Get() != nullptr) {
        _premiumPackButton->SetActive(premiumShown);
    }
    // Reads the button's own flag, which does not depend on whether a parent such as the container
    // is hidden at this moment.
    const bool gemsShown = _rewardGemsButton.Get() != nullptr && _rewardGemsButton->gameObject().activeSelf();
    if (_buttonsPopUp.Get() != nullptr) {
        _buttonsPopUp->SetActive(starterShown || premiumShown || gemsShown);
    }
}

// Rolls the gems amount anew at each refresh and then decides whether the button is visible. The
// roll begins at the start level but the button one level later: with a start of 3, level 3 only
// rolls and level 4 also shows.
void StartPanel::UpdateRewardButton() {
    const int level = SavedLevel();
    const auto* rewards = _balance != nullptr ? _balance->RoundReward.get() : nullptr;
    const int start = rewards != nullptr ? rewards->HardLevelDropStartLevel() : 0;
    if (rewards != nullptr && level >= start) {
        const glm::ivec2 range = rewards->GetRandomAdd(_typeResource);
        // An empty range gives its lower bound.
        int add = range.x;
        if (range.y > range.x) {
            add = _random.Range(range.x, range.y);
        }
        // The cost of a skill at the current buy count is added on top of the random part: a roll
        // of 10 and a cost of 50 give 60. Without the getter or the counter it adds 0.
        const int price = _skillCostGetter != nullptr && _skillBuyCounter != nullptr
                              ? _skillCostGetter->GetCost(_skillBuyCounter->GetCount())
                              : 0;
        _reward = add + price;
    }
    RewardTimerButton* button = _rewardGemsButton.Get();
    if (button == nullptr) {
        return;
    }
    // Non-null rewards imply a non-null _balance, so the last test can read it directly. A shown
    // button also implies that _reward was rolled in this same call.
    const bool shown =
        _timer != nullptr && rewards != nullptr && level >= start + 1 && _balance->UseMonetization;
    button->gameObject().SetActive(shown);
    if (shown) {
        button->UpdateInfo(static_cast<float>(_reward));
        button->CheckBtn();
    }
}

// Pays the amount rolled at the last refresh, which is the number the button was given to display.
void StartPanel::OnRewardGeted() {
    if (_resourceController != nullptr) {
        _resourceController->Add(_typeResource, _reward);
    }
}

void StartPanel::ChangeStartBattleButtonActiveState(bool isActive) {
    ChangeActiveStateBattleButton(isActive);
}

void StartPanel::ChangeLockSwitchIslandButtons(bool isUnlock) {
    if (_islandsViewController.Get() != nullptr) {
        _islandsViewController->ChangeLockSwitchIslandButtons(isUnlock);
    }
}

// The single place that switches the button together with its effect, tints and shine, so they
// cannot disagree. The state is recorded even when the widgets are missing.
void StartPanel::ChangeActiveStateBattleButton(bool active) {
    _battleActive = active;
    if (_battleButton.Get() != nullptr) {
        _battleButton->SetInteractable(active);
    }
    if (_battleButtonVfx.Get() != nullptr) {
        _battleButtonVfx->SetActive(active);
    }
    const glm::vec4 tint = active ? glm::vec4(1.0f) : _fadeColor;
    if (_battleIdcon.Get() != nullptr) {
        _battleIdcon->SetColor(tint);
    }
    if (_battleText.Get() != nullptr) {
        _battleText->SetColor(tint);
    }
    if (_shine.Get() != nullptr) {
        if (active) {
            _shine->Play();
        } else {
            _shine->Stop();
        }
    }
}

// Shows the browsed island on the bar. With the player in era 2, island 1 is complete, island 2
// shows the saved level and island 3 has no current cell; only island 2 leaves the battle button
// active. Without a save the era counts as 0.
void StartPanel::OnIslandChanged(int index) {
    const int era = _playerSave != nullptr ? _playerSave->GetIndexEnvironmentView() : 0;
    const int eras = _playerSave != nullptr
                         ? static_cast<int>(Data::ThresholdEvolutionsManager::ThresholdEvolutions.size())
                         : 0;
    // Names and eras come from separate tables, so the index is checked against each one's own
    // size.
    const int names = static_cast<int>(Data::PlayerSave::_stages.size());
    // 1
    std::string name =
        index >= 0 && index < names ? Data::PlayerSave::_stages[static_cast<std::size_t>(index)] : "";
    // These values stand when the index lies outside the eras: 15 cells, none of them current.
    int size = 15;
    int level = -1;
    if (index >= 0 && index < eras) {
        // This is the level within the player's own era, so it holds only for index == era; the
        // branches below replace it for the other islands.
        level = _playerSave->GetCurrentLevelFromEnvironment();
        size = _playerSave->GetThresholdEnvironmentView(index);
    }
    // 2
    ChangeActiveStateBattleButton(index == era);
    // 3
    const bool completed = index < era;
    if (completed) {
        // One past the last cell, counting from 0: with 10 levels, cells 0 to 9 all lie before
        // level 10.
        level = size;
    } else if (index > era) {
        level = -1;
    }
    // 4
    if (_progressStageBar.Get() != nullptr) {
        _progressStageBar->UpdateText(level, name, size, _isFirstTimeShow, completed);
    }
}

// The refresh is finished before the default-constructed task is returned; nothing here is
// awaited.
engine::async::Task<> StartPanel::OnShow() {
    UpdateInfo();
    return {};
}

}  // namespace Velto::Runeclash::UI
