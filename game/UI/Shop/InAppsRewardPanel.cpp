/*
 * Moves granted items through three lists: _held while the tab bar is hidden, _waiting while the
 * panel is on screen, and _itemConfigs for the current or next showing. Present feeds Give, which
 * fills the list and calls Show; OnShow then fills the lines and starts AnimateLines, which arms
 * Continue when the last line has landed. OnContinue empties the list, hides the panel and leads
 * to ShowWaiting, directly or after the card reveal, which may start the next showing. _showing
 * numbers the showings so that a line animation left from an earlier one gives up.
 */
#include "game/UI/Shop/InAppsRewardPanel.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/IAPShop/ChestConfig.h"
#include "game/IAPShop/CurrencyConfig.h"
#include "game/IAPShop/PurchaseProcessor.h"
#include "game/IAPShop/ShopItemConfig.h"
#include "game/IAPShop/SkillPackConfig.h"
#include "game/IAPShop/SkillPackOpener.h"
#include "game/Skills/ISkill.h"
#include "game/UI/Shop/InAppRewardCellView.h"
#include "game/UI/Shop/SkillCardPackController.h"
#include "game/UI/Switcher/PanelSwitcher.h"
#include "game/UI/UIHandler.h"

namespace Velto::Runeclash::UI {

namespace {

// An item of another kind yields an empty text, on which the cell's Fill hides its count label.
std::string CountText(const Velto::IAPShop::ShopItemConfig& item) {
    if (const auto* currency = dynamic_cast<const Velto::IAPShop::CurrencyConfig*>(&item)) {
        return std::to_string(currency->Count());
    }
    if (const auto* pack = dynamic_cast<const Velto::IAPShop::SkillPackConfig*>(&item)) {
        return std::to_string(pack->Count());
    }
    return {};
}

}  // namespace

void InAppsRewardPanel::InjectFrom(engine::di::Container& container) {
    container.Inject(static_cast<BasePanel&>(*this));
    Connect(container.TryResolve<Velto::IAPShop::PurchaseProcessor>(),
            container.TryResolve<Velto::IAPShop::SkillPackOpener>());
}

InAppsRewardPanel::~InAppsRewardPanel() {
    Disconnect();
}

void InAppsRewardPanel::Connect(Velto::IAPShop::PurchaseProcessor* processor,
                                Velto::IAPShop::SkillPackOpener* opener) {
    // Dropping the earlier wiring first keeps a second Connect from leaving two pack handlers
    // behind.
    Disconnect();
    if (processor != nullptr) {
        _processor = processor;
        _processorLife = processor->LifeToken();
        processor->SetRewardPresenter(this);
    }
    if (opener != nullptr) {
        _opener = opener;
        _openerLife = opener->LifeToken();
        _packOpenedHandler = opener->PackOpened().Add(
            [this](const std::vector<std::shared_ptr<Velto_Runeclash::Skills::ISkill>>& skills,
                   const std::string& cardTemplate) {
                if (SkillCardPackController* pack = _skillCardPackController.Get()) {
                    pack->OpenPack(skills, cardTemplate);
                }
            });
    }
}

// Runs from Connect, OnDestroy and the destructor. The life tokens tell whether the raw pointers
// still point at live objects, and the pointers are cleared so a repeated call does nothing. The
// presenter is reset only while it is still this panel, so one that has taken over since keeps its
// place.
void InAppsRewardPanel::Disconnect() {
    if (_processor != nullptr && !_processorLife.expired() && _processor->RewardPresenter() == this) {
        _processor->SetRewardPresenter(nullptr);
    }
    _processor = nullptr;
    if (_opener != nullptr && !_openerLife.expired()) {
        _opener->PackOpened().Remove(_packOpenedHandler);
    }
    _opener = nullptr;
}

void InAppsRewardPanel::Awake() {
    BasePanel::Awake();
    if (_continueButton.Get() == nullptr) {
        throw std::invalid_argument("InAppsRewardPanel needs its Continue button");
    }
    _continueHandler = _continueButton->onClick().AddListener([this] { OnContinue(); });
    _continueButton->SetInteractable(false);
    _awoken = true;
}

void InAppsRewardPanel::OnDestroy() {
    Disconnect();
    if (_continueTween.IsActive()) {
        _continueTween.Kill();
    }
    if (SkillCardPackController* pack = _skillCardPackController.Get();
        pack != nullptr && _revealEndHandler) {
        pack->WindowCloset.Remove(_revealEndHandler);
    }
    if (!_awoken) {
        return;
    }
    if (engine::ui::Button* button = _continueButton.Get()) {
        button->onClick().RemoveListener(_continueHandler);
    }
}

void InAppsRewardPanel::Init(const Items& items) {
    if (IsShown()) {
        _waiting = items;
        // Marks the list as a replacement, so ShowWaiting takes it whole instead of appending it;
        // items added singly later still go behind it.
        _waitingReplaces = true;
        return;
    }
    _itemConfigs = items;
}

void InAppsRewardPanel::Init(const std::shared_ptr<Velto::IAPShop::ShopItemConfig>& item) {
    if (item == nullptr) {
        throw std::invalid_argument("InAppsRewardPanel.Init needs an item");
    }
    if (IsShown()) {
        _waiting.push_back(item);
        return;
    }
    _itemConfigs.push_back(item);
}

void InAppsRewardPanel::Present(const std::shared_ptr<Velto::IAPShop::ShopItemConfig>& item) {
    if (item == nullptr) {
        throw std::invalid_argument("InAppsRewardPanel.Present needs an item");
    }
    // While a release is pending, items are held even if the tab bar already shows, which keeps
    // the order: with A held during the round and B granted just before the release resumes, A is
    // still listed first. The flag also keeps a single wait running for the whole batch.
    if (_releasing || !MayShow()) {
        _held.push_back(item);
        if (!_releasing) {
            _releasing = true;
            ReleaseHeld().Forget();
        }
        return;
    }
    Give(item);
}

bool InAppsRewardPanel::MayShow() const {
    const UIHandler* handler = _uiHandler.Get();
    const PanelSwitcher* tabs = handler != nullptr ? handler->GetPanelSwitcher() : nullptr;
    return tabs == nullptr || tabs->IsShown();
}

void InAppsRewardPanel::Give(const std::shared_ptr<Velto::IAPShop::ShopItemConfig>& item) {
    // A chest lists its content; appended, so that nothing granted before it is dropped from the list.
    if (const auto* chest = dynamic_cast<const Velto::IAPShop::ChestConfig*>(item.get())) {
        for (const auto& entry : chest->Items()) {
            Init(entry);
        }
    } else {
        Init(item);
    }
    // A non-zero _revealEndHandler means the card reveal has not closed yet; the item stays in the
    // list and ShowWaiting shows it afterwards. With an empty list, as after a chest without
    // items, nothing opens.
    if (!IsShown() && _revealEndHandler == 0 && !_itemConfigs.empty()) {
        Show();
    }
}

engine::async::Task<> InAppsRewardPanel::ReleaseHeld() {
    // Polled through a handle that reads none once the panel is gone (a panel never shown is destroyed
    // without its OnDestroy); a wait still pending when the world ends is dropped without resuming.
    const engine::Ref<InAppsRewardPanel> self(this);
    engine::async::Task<> over =
        engine::async::WaitUntil([self] { return self.Get() == nullptr || self->MayShow(); });
    co_await over;
    if (self.Get() == nullptr) {
        co_return;
    }
    // The flag is lowered and the list moved out before the loop, so a grant arriving from inside
    // Give can fill _held again without disturbing the items being walked.
    _releasing = false;
    Items held = std::move(_held);
    _held.clear();
    for (const auto& item : held) {
        Give(item);
    }
}

engine::async::Task<> InAppsRewardPanel::OnShow() {
    _continueArmed = false;
    if (engine::ui::Button* button = _continueButton.Get()) {
        button->SetInteractable(false);
    }
    FillLines();
    // Not awaited, so OnShow ends without waiting for the lines; the new number makes an older
    // AnimateLines stop at its next check.
    AnimateLines(++_showing).Forget();
    co_return;
}

void InAppsRewardPanel::FillLines() {
    const std::size_t lines = _cellViews.size();
    // With 5 lines and 7 items, the first 5 stay and the last 2 go to the front of _waiting. A
    // panel without lines keeps its list whole.
    if (lines > 0 && _itemConfigs.size() > lines) {
        // What does not fit is the next showing's, ahead of what waits already.
        _waiting.insert(_waiting.begin(), _itemConfigs.begin() + static_cast<std::ptrdiff_t>(lines),
                        _itemConfigs.end());
        _itemConfigs.resize(lines);
    }
    for (std::size_t i = 0; i < lines; ++i) {
        InAppRewardCellView* cell = _cellViews[i].Get();
        if (cell == nullptr) {
            continue;
        }
        if (i < _itemConfigs.size()) {
            cell->Fill(_itemConfigs[i]->Icon(), CountText(*_itemConfigs[i]));
        } else {
            cell->Clear();
        }
    }
}

engine::async::Task<> InAppsRewardPanel::AnimateLines(int showing) {
    const engine::async::CancellationToken destroyed = engine::async::GetCancellationTokenOnDestroy(*this);
    if (engine::ui::Button* button = _continueButton.Get()) {
        button->transform().SetLocalScale(glm::vec3(0.0f));
    }
    const std::size_t count = std::min(_itemConfigs.size(), _cellViews.size());
    for (std::size_t i = 0; i < count; ++i) {
        InAppRewardCellView* cell = _cellViews[i].Get();
        if (cell == nullptr) {
            continue;
        }
        cell->Animate();
        const engine::Ref<InAppRewardCellView> line(cell);
        // The wait ends when the line lands or is destroyed, and destruction of the panel cancels
        // it.
        engine::async::Task<> done = engine::async::WaitUntil(
            [line] { return line.Get() == nullptr || !line->IsAnimated(); }, destroyed);
        try {
            co_await done;
        } catch (const engine::async::OperationCanceledException&) {
            co_return;
        }
        // During the wait the panel may have been hidden or shown again; going on would arm
        // Continue for a showing that is over.
        if (showing != _showing || !IsShown()) {
            co_return;
        }
    }
    ArmContinue();
}

void InAppsRewardPanel::ArmContinue() {
    _continueArmed = true;
    engine::ui::Button* button = _continueButton.Get();
    if (button == nullptr) {
        return;
    }
    button->SetInteractable(true);
    if (_continueTween.IsActive()) {
        _continueTween.Kill();
    }
    _continueTween = engine::tween::ScaleTo(button->transform(), 1.0f, kContinueAppearSeconds)
                         .SetEase(engine::tween::Ease::OutBack)
                         .SetLink(button->gameObject());
}

engine::async::Task<> InAppsRewardPanel::OnHide() {
    co_return;
}

void InAppsRewardPanel::OnContinue() {
    if (!_continueArmed || !IsShown()) {
        return;
    }
    _continueArmed = false;
    if (engine::ui::Button* button = _continueButton.Get()) {
        button->SetInteractable(false);
    }
    SkillCardPackController* pack = _skillCardPackController.Get();
    bool revealing = false;
    if (pack != nullptr) {
        pack->Show();
        pack->AnimatePack();
        revealing = pack->Revealing();
    }
    // Cleared before Hide, because items given once the panel is hidden go straight into this list
    // and would otherwise be lost.
    _itemConfigs.clear();
    Hide();
    ContinuePressed.Invoke();
    if (revealing) {
        // What was given meanwhile shows once the cards have gone.
        _revealEndHandler = pack->WindowCloset.Add([this] {
            if (SkillCardPackController* p = _skillCardPackController.Get()) {
                p->WindowCloset.Remove(_revealEndHandler);
            }
            // Back to zero before ShowWaiting, so that Give may show the panel again.
            _revealEndHandler = 0;
            ShowWaiting();
        });
        return;
    }
    ShowWaiting();
}

// With A in the list and B, C waiting, the next showing lists A, B, C; after Init has replaced the
// waiting list, it lists that one alone. An empty result leaves the panel hidden.
void InAppsRewardPanel::ShowWaiting() {
    // Items given while hidden (during the reveal) are already in the list; the waiting ones follow them.
    if (_waitingReplaces) {
        _itemConfigs = std::move(_waiting);
    } else {
        _itemConfigs.insert(_itemConfigs.end(), _waiting.begin(), _waiting.end());
    }
    _waiting.clear();
    _waitingReplaces = false;
    if (!_itemConfigs.empty()) {
        Show();
    }
}

}  // namespace Velto::Runeclash::UI
