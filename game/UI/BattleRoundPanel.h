#pragma once

#include <any>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/Configs/Upgrades/TypeTriggerUpgrade.h"
#include "game/UI/BasePanel.h"
#include "game/Utils/GameEvent.h"

class RoundDataManager;

namespace Velto::Runeclash::UI {

class CardsPanel;

// The battle screen. For now it only hands the upgrade offers to the card panel: on the round data's
// UpgradeReached it pauses the round and shows the card panel, which lays out the offer once shown; on
// RoundUpgradeReceived it hides the card panel and lets the round go on.
// Still to come on this screen: the wave text and its banner, the experience bar and its fades with the
// health bars, the debug speed slider and the selected-skills row.
class BattleRoundPanel final : public BasePanel {
public:
    // Authored.
    engine::Ref<CardsPanel> _cardsPanel;

    using InjectBase = BasePanel;
    void InjectFrom(engine::di::Container& container) override;
    // Subscribes at once (the screen may stay hidden, and unawoken, for a long time); the round data is the
    // project's and outlives the screen.
    void Construct(RoundDataManager* roundDataManager);
    UIPanels PanelType() const override { return UIPanels::Battle; }

    ~BattleRoundPanel() override;

private:
    void OnUpgradeReached(Velto::TypeTriggerUpgrade type);
    void OnRoundUpgradeReceived(Velto::GameEvent e, const std::any& payload);
    void Unsubscribe();

    RoundDataManager* _roundDataManager = nullptr;
    engine::EventHandlerId _upgradeReachedHandler = 0;
    bool _subscribed = false;
};

}  // namespace Velto::Runeclash::UI
