#pragma once

#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "game/UI/Shop/PurchaseButton.h"
#include "game/UI/Shop/ShopItemPriceTextSetter.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Velto::IAPShop {

class ShopItemConfig;
class ShopItemContainer;
class ShopItemManager;

// One offer of the shop screen, in its section. It goes (deactivated, out of its section) as soon as its item
// may no longer be offered: after its own grant, or when any use is counted (UsedItemEvent: one subscription
// while the cell is enabled and attached, none while it waits in the pool). The grant itself is the purchase
// processor's.
class ShopCell : public PurchaseButton {
public:
    // Authored.
    engine::Ref<engine::ui::Text> _priceText;
    engine::Ref<engine::ui::Text> _percentSale;
    engine::Ref<engine::ui::Text> _sale;
    engine::Ref<engine::ui::Text> _name;
    // The item's picture (shared cell templates show their item's icon).
    engine::Ref<engine::ui::Image> _icon;

    void InjectFrom(engine::di::Container& container) override;
    // Binds the cell to the item's product (a pooled cell may have shown another item of its template).
    // Throws ArgumentNullException("config") or ("shopItemManager").
    void Construct(ShopItemConfig* config, ShopItemManager* shopItemManager, ShopItemContainer* container);

    const ShopItemConfig* Config() const { return _config; }
    ShopItemContainer* Container() const { return _shopItemContainer.Get(); }
    // Whether the cell hears UsedItemEvent.
    bool HearsUsedItems() const { return _usedHandler != 0; }

    void OnDisable() override;
    void OnDestroy() override;

protected:
    void OnInitialized() override;
    void OnProductFetched(const engine::services::IStoreService::Product& product) override;
    void OnPurchaseSucceded(const std::string& productId) override;
    void UpdatePrice();
    // Hides the cell and takes it out of its section when the id is its own and may no longer be offered.
    void DisableIfUsed(const std::string& productId);

private:
    ShopItemConfig* _config = nullptr;
    ShopItemManager* _shopItemManager = nullptr;
    engine::Ref<ShopItemContainer> _shopItemContainer;
    std::optional<ShopItemPriceTextSetter> _shopItemPriceTextSetter;
    engine::EventHandlerId _usedHandler = 0;
    void StopHearingUsedItems();
};

}  // namespace Velto::IAPShop
