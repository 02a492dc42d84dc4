#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/IAPShop/IPurchaseRewardPresenter.h"
#include "game/UI/BasePanel.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace Velto::IAPShop {
class PurchaseProcessor;
class ShopItemConfig;
class SkillPackOpener;
}  // namespace Velto::IAPShop

namespace Velto::Runeclash::UI {

class InAppRewardCellView;
class SkillCardPackController;
class UIHandler;

// The purchase-reward panel: lists what a granted purchase gave, one line after another, and on Continue
// hands over to the skill-pack reveal and hides. Continue acts once per showing, once the lines have run.
// Items given while the panel shows wait for its next showing and never change the list on screen; that
// showing follows the hide of the current one, or the end of the reveal Continue started. More items than
// lines: the rest are the next showing's.
//
// Injected, it is the purchase processor's reward presenter and prepares the cards of every pack the
// skill-pack opener opens. A grant during a round (the tab bar hidden) is held until the round is over and
// the tab bar shows again.
class InAppsRewardPanel final : public BasePanel, public Velto::IAPShop::IPurchaseRewardPresenter {
public:
    using Items = std::vector<std::shared_ptr<Velto::IAPShop::ShopItemConfig>>;
    static constexpr float kContinueAppearSeconds = 0.25f;

    // Authored.
    engine::Ref<engine::ui::Button> _continueButton;
    std::vector<engine::Ref<InAppRewardCellView>> _cellViews;
    engine::Ref<SkillCardPackController> _skillCardPackController;
    engine::Ref<UIHandler> _uiHandler;

    // Raised once per showing, when Continue is pressed (the reveal of the opened cards starts on it).
    engine::Event<> ContinuePressed;

    UIPanels PanelType() const override { return UIPanels::InAppsReward; }

    void InjectFrom(engine::di::Container& container) override;
    // Either may be missing (a screen's test): that part of the wiring is left out.
    void Connect(Velto::IAPShop::PurchaseProcessor* processor, Velto::IAPShop::SkillPackOpener* opener);
    // A panel that was never shown gets no OnDestroy: its wiring goes with it here.
    ~InAppsRewardPanel() override;

    // Throws std::invalid_argument when the Continue button is missing.
    void Awake() override;
    void OnDestroy() override;

    // Replaces the items to show (a chest's content); while shown, they replace the next showing's.
    void Init(const Items& items);
    // Appends one item (a currency or a skill pack); while shown, to the next showing's.
    void Init(const std::shared_ptr<Velto::IAPShop::ShopItemConfig>& item);

    // Appends the granted item (a chest: its content) and shows the panel, or leaves it for the next
    // showing; during a round, holds it until the round is over.
    void Present(const std::shared_ptr<Velto::IAPShop::ShopItemConfig>& item) override;

    // The items of the showing on screen (or of the next one while hidden).
    const Items& ItemConfigs() const { return _itemConfigs; }
    const Items& Waiting() const { return _waiting; }
    const Items& Held() const { return _held; }
    bool ContinueAvailable() const { return _continueArmed; }
    // Out of a round: the tab bar shows (or there is no shell to ask).
    bool MayShow() const;

protected:
    engine::async::Task<> OnShow() override;
    engine::async::Task<> OnHide() override;

private:
    void Give(const std::shared_ptr<Velto::IAPShop::ShopItemConfig>& item);
    void FillLines();
    engine::async::Task<> AnimateLines(int showing);
    engine::async::Task<> ReleaseHeld();
    void OnContinue();
    void ShowWaiting();
    void ArmContinue();
    void Disconnect();

    Items _itemConfigs;
    Items _waiting;
    Items _held;
    bool _waitingReplaces = false;
    bool _continueArmed = false;
    bool _awoken = false;
    bool _releasing = false;
    int _showing = 0;
    engine::tween::Tween _continueTween;
    engine::EventHandlerId _continueHandler = 0;
    engine::EventHandlerId _revealEndHandler = 0;

    Velto::IAPShop::PurchaseProcessor* _processor = nullptr;
    std::weak_ptr<const void> _processorLife;
    Velto::IAPShop::SkillPackOpener* _opener = nullptr;
    std::weak_ptr<const void> _openerLife;
    engine::EventHandlerId _packOpenedHandler = 0;
};

}  // namespace Velto::Runeclash::UI
