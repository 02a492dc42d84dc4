#pragma once

#include <any>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/Skills/Currency/TypeResource.h"
#include "game/UI/BasePanel.h"
#include "game/UI/EndReward/CurrencyViewBase.h"

namespace Velto {
class DiceConfigsController;
}
namespace Velto::Runeclash::Data {
class PlayerSave;
}

namespace Velto::Runeclash::UI {

// The experience counters the end reward's tokens fly to: counter i stands for the i-th die configuration
// and is switched on and scaled in by each show while the player owns that die (the others keep their
// state). DiceIdleUpgraded and RoundRequestRestart refresh every counter; RoundStarted hides them all.
class ExpViewPanel final : public BasePanel {
public:
    using Target = std::pair<CurrencyViewBase*, Velto_Runeclash::Skills::TypeResource>;

    // Authored: one counter per die configuration, in their order (fewer is allowed).
    std::vector<engine::Ref<CurrencyViewBase>> _expViews;

    using InjectBase = BasePanel;
    void InjectFrom(engine::di::Container& container) override;
    // Throws engine::di::ArgumentNullException naming "diceConfigsController" or "playerSave".
    void Construct(DiceConfigsController* diceConfigsController, Data::PlayerSave* playerSave);

    UIPanels PanelType() const override { return UIPanels::ExpView; }

    void Start() override;
    void OnDestroy() override;
    ~ExpViewPanel() override { Unsubscribe(); }

    // Every counter that is switched on refreshes its amount.
    void UpdateInfo();
    // (counter, currency) in counter order: a currency counter gives its currency; a counter of every die
    // gives the current colour of each owned die; a die's counter the current colour of its die.
    std::vector<Target> GetExpViewTargetsWithResourceType() const;
    template <class T>
    T* GetView() const {
        for (const auto& view : _expViews) {
            if (auto* typed = dynamic_cast<T*>(view.Get())) {
                return typed;
            }
        }
        return nullptr;
    }
    void InitViews() {}

protected:
    engine::async::Task<> OnShow() override;

private:
    void OnRefresh(GameEvent e, const std::any& payload);
    void OnRoundStarted(GameEvent e, const std::any& payload);
    void OnIgnored(GameEvent e, const std::any& payload);
    void Unsubscribe();

    DiceConfigsController* _diceConfigsController = nullptr;
    Data::PlayerSave* _playerSave = nullptr;
    GlobalGameEventBus* _subscribedBus = nullptr;
};

}  // namespace Velto::Runeclash::UI
