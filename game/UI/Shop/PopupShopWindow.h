#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/UI/Shop/InAppCellItem.h"
#include "game/UI/Shop/PurchaseButton.h"
#include "game/UI/Shop/ShopItemPriceTextSetter.h"

namespace engine::ui {
class Button;
class FeedbackPlayer;
class Text;
}  // namespace engine::ui

namespace Velto::IAPShop {

class ChestConfig;

// A full-screen offer opened from the lobby: the chest's content lines, its price and sale, a buy button and
// exit buttons. It closes (back to the object pool) on an exit button, or once its product is granted. Each
// time it is enabled it plays its appearance effect from the start; disabled, the effect stops.
class PopupShopWindow : public PurchaseButton {
public:
    // Authored.
    std::vector<engine::Ref<InAppCellItem>> _viewCells;
    engine::Ref<engine::ui::Text> _priceText;
    engine::Ref<engine::ui::Text> _percentSale;
    engine::Ref<engine::ui::Text> _sale;
    engine::Ref<engine::ui::Text> _name;
    std::vector<engine::Ref<engine::ui::Button>> _exitButtons;
    // The appearance effect; none: the window appears as it is.
    engine::Ref<engine::ui::FeedbackPlayer> _feedbackPlayer;

    void InjectFrom(engine::di::Container& container) override;
    // Binds the window to the chest's product. Throws ArgumentNullException("chestConfig").
    void Construct(ChestConfig* chestConfig);

    // Back to the pool (deactivated).
    void Close();
    const ChestConfig* Config() const { return _config; }
    // Grows at every Construct, so an opener can tell its own opening from a later one of the same instance.
    int Opening() const { return _opening; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void OnInitialized() override;
    void OnProductFetched(const engine::services::IStoreService::Product& product) override;
    void OnPurchaseSucceded(const std::string& productId) override;
    // The kind's step after its product was granted (before the window closes).
    virtual void OnSucceded(const std::string& /*productId*/) {}

private:
    void UpdatePrice();

    ChestConfig* _config = nullptr;
    std::optional<ShopItemPriceTextSetter> _shopItemPriceTextSetter;
    std::vector<engine::EventHandlerId> _exitHandlers;
    int _opening = 0;
};

}  // namespace Velto::IAPShop
